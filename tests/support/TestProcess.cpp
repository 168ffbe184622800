/*
 * Sets environment variables and the default QLocale so that a test program's time zone, locale,
 * platform plugin and folders do not depend on the caller.
 */
#include "support/TestProcess.h"

#include <QLocale>
#include <ctime>

TestProcess::TestProcess() {
    qputenv("TZ", "Europe/Berlin");
    // tzset makes the C library reread TZ for local-time conversions in this process.
    tzset();
    qputenv("LANG", "C.UTF-8");
    qputenv("LC_ALL", "C.UTF-8");
    qunsetenv("LANGUAGE");
    QLocale::setDefault(QLocale::c());

    qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char* name : {"QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "QT_SCALE_FACTOR",
                             "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"})
        qunsetenv(name);
    qputenv("QT_LOGGING_RULES", "qt.multimedia*=false");

    qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit());
    // No tray of the desktop the tests run on gets an item from them.
    qputenv("DBUS_SESSION_BUS_ADDRESS",
            QByteArray("unix:path=") + m_runtime.path().toLocal8Bit() + "/no-bus");
}
