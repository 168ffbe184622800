#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>

class QNetworkReply;

// An asynchronous HTTP GET. A reply from the server, whatever its status, arrives as
// pageReceived, its text read in the character set it declares; a request that gets no reply
// (refused, unreachable, ...) ends in Error with the network error's number. A reply longer
// than replyLimit is read no further and ends in Error with its HTTP status. Aborting raises
// neither.
class HttpSocket : public QObject {
    Q_OBJECT
public:
    using Headers = QList<QPair<QByteArray, QByteArray>>;
    // Bytes of reply body; ample for the update feed.
    static constexpr qint64 replyLimit = 1024 * 1024;

    explicit HttpSocket(QObject* parent = nullptr);
    ~HttpSocket() override;

    // Starts the request and returns at once; a request still running is dropped.
    void get(const QString& url);
    void abort();

signals:
    void pageReceived(const QString& url, int status, const HttpSocket::Headers& headers,
                      const QString& content);
    void error(int code);

private:
    void headersReceived();
    void bodyReceived();
    void finished();
    // Adds what has arrived to the body; false when that passes the limit and the reply was
    // refused.
    bool takeBody(QNetworkReply& reply);
    void refuse();

    QPointer<QNetworkReply> m_reply;
    QByteArray m_body;
};
