/*
 * Points XDG_CONFIG_HOME at a temporary folder for as long as a TestEnv lives, then restores the
 * previous value and the real clock. The file helpers resolve names inside that folder.
 */
#include "support/TestEnv.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QWidget>

#include "platform/core/Date.h"

TestEnv::TestEnv() : m_oldConfig(qgetenv("XDG_CONFIG_HOME")) {
    qputenv("XDG_CONFIG_HOME", m_dir.path().toLocal8Bit());
}

TestEnv::~TestEnv() {
    wallclock::reset();
    qputenv("XDG_CONFIG_HOME", m_oldConfig);
}

QString TestEnv::path(const QString& name) const {
    return QDir(m_dir.path()).filePath(name);
}

void TestEnv::write(const QString& name, const QByteArray& bytes) const {
    QFile f(path(name));
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
}

QByteArray TestEnv::read(const QString& name) const {
    QFile f(path(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList TestEnv::readLines(const QString& name) const {
    QString all = QString::fromUtf8(read(name));
    // One trailing newline is cut first, so "a\nb\n" reads as two lines and an empty file as none.
    if (all.endsWith(u'\n')) all.chop(1);
    return all.isEmpty() ? QStringList() : all.split(u'\n');
}

bool TestEnv::exists(const QString& name) const {
    return QFile::exists(path(name));
}

void TestEnv::setNow(const QDateTime& moment) {
    wallclock::setFixed(moment);
}

void settle() {
    // Deferred deletions are delivered explicitly, because processEvents on its own leaves
    // deleteLater requests queued.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void closeAllWindowsNow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isWindow()) w->close();
    }
    settle();
}
