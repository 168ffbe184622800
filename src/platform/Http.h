#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>

class QNetworkReply;

// An asynchronous HTTP GET. A reply from the server, whatever its status, arrives as
// pageReceived; a request that gets no reply (refused, unreachable, ...) ends in Error with
// the network error's number. Aborting raises neither.
class HttpSocket : public QObject {
    Q_OBJECT
public:
    using Headers = QList<QPair<QByteArray, QByteArray>>;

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
    void finished();

    QPointer<QNetworkReply> m_reply;
};
