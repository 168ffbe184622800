#include "platform/Http.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace {
// One manager for the whole run, made when the first request needs it.
QNetworkAccessManager& manager() {
    static QNetworkAccessManager* instance = new QNetworkAccessManager;
    return *instance;
}
}  // namespace

HttpSocket::HttpSocket(QObject* parent) : QObject(parent) {}

HttpSocket::~HttpSocket() {
    abort();
}

void HttpSocket::get(const QString& url) {
    abort();
    QNetworkReply* reply = manager().get(QNetworkRequest(QUrl(url)));
    m_reply = reply;
    connect(reply, &QNetworkReply::finished, this, &HttpSocket::finished);
}

void HttpSocket::abort() {
    if (!m_reply) return;
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

void HttpSocket::finished() {
    QNetworkReply* reply = m_reply;
    if (!reply || sender() != reply) return;
    m_reply = nullptr;
    reply->deleteLater();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // A transport failure (numbers below 100) counts even when a status line had arrived.
    const QNetworkReply::NetworkError failure = reply->error();
    if (!status.isValid() || (failure != QNetworkReply::NoError && failure < 100)) {
        emit error(static_cast<int>(failure));
        return;
    }
    emit pageReceived(reply->url().toString(), status.toInt(), reply->rawHeaderPairs(),
                      QString::fromUtf8(reply->readAll()));
}
