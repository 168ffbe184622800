#include "platform/Http.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <utility>

#include "platform/core/Charset.h"

namespace {
// What the network layer may hold for a reply beyond what has been taken from it, so that a
// reply over the limit is not read much further than the limit.
constexpr qint64 kReadBuffer = 64 * 1024;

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
    reply->setReadBufferSize(kReadBuffer);
    m_reply = reply;
    connect(reply, &QNetworkReply::metaDataChanged, this, &HttpSocket::headersReceived);
    connect(reply, &QNetworkReply::readyRead, this, &HttpSocket::bodyReceived);
    connect(reply, &QNetworkReply::finished, this, &HttpSocket::finished);
}

void HttpSocket::abort() {
    m_body = QByteArray();
    if (!m_reply) return;
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

void HttpSocket::headersReceived() {
    QNetworkReply* reply = m_reply;
    if (!reply || sender() != reply) return;
    // A reply that announces its length is refused before any of it is read.
    bool known = false;
    const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
    if (known && length > replyLimit) refuse();
}

void HttpSocket::bodyReceived() {
    QNetworkReply* reply = m_reply;
    if (!reply || sender() != reply) return;
    takeBody(*reply);
}

bool HttpSocket::takeBody(QNetworkReply& reply) {
    // One byte past the limit is enough to know the reply is too long.
    m_body += reply.read(replyLimit + 1 - m_body.size());
    if (m_body.size() <= replyLimit) return true;
    refuse();
    return false;
}

void HttpSocket::refuse() {
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    abort();
    emit error(status);
}

void HttpSocket::finished() {
    QNetworkReply* reply = m_reply;
    if (!reply || sender() != reply) return;
    if (!takeBody(*reply)) return;
    m_reply = nullptr;
    reply->deleteLater();
    const QByteArray body = std::exchange(m_body, QByteArray());
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // A transport failure (numbers below 100) counts even when a status line had arrived.
    const QNetworkReply::NetworkError failure = reply->error();
    if (!status.isValid() || (failure != QNetworkReply::NoError && failure < 100)) {
        emit error(static_cast<int>(failure));
        return;
    }
    const QString content =
        charset::decode(body, charset::declared(reply->rawHeader("Content-Type"), body));
    emit pageReceived(reply->url().toString(), status.toInt(), reply->rawHeaderPairs(), content);
}
