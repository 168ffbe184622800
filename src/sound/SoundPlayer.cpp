// The alert sound's player, a module of its own: the program loads it at the first
// announcement, so that start-up does not pay for the audio libraries.
#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

extern "C" Q_DECL_EXPORT void tickoraPlaySound(const char* utf8Path) {
    // The effects belong to the application object: deleting one after Qt Multimedia's own
    // globals are gone corrupts the heap at exit.
    static QHash<QString, QPointer<QSoundEffect>> effects;
    const QString path = QString::fromUtf8(utf8Path);
    QPointer<QSoundEffect>& effect = effects[path];
    if (!effect) {
        effect = new QSoundEffect(QCoreApplication::instance());
        effect->setSource(QUrl::fromLocalFile(path));
    }
    effect->play();
}
