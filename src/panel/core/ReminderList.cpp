#include "panel/core/ReminderList.h"

#include <QDataStream>
#include <QHash>
#include <QIODevice>
#include <QMimeData>
#include <algorithm>

namespace {
const QString kRowMime = QStringLiteral("application/x-tickora-row");
}

ReminderList::ReminderList(QObject* parent) : QAbstractTableModel(parent) {}

QString ReminderList::intern(const QString& text) {
    static const QHash<QString, QString> pool = [] {
        QHash<QString, QString> p;
        const char* words[] = {"True", "False", "AM", "PM", "am", "pm", "A", "P"};
        for (const char* w : words) p.insert(QString::fromLatin1(w), QString::fromLatin1(w));
        for (int i = 0; i <= 99; ++i) {
            const QString n = QString::number(i);
            p.insert(n, n);
            const QString z = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
            p.insert(z, z);
        }
        return p;
    }();
    if (text.isEmpty()) return QString();
    const auto it = pool.constFind(text);
    return it == pool.cend() ? text : *it;
}

void ReminderList::setCell(int row, int column, const QString& text) {
    if (row < 0 || row >= ListCount() || column < 0 || column >= kCellCount) return;
    m_rows[row][column] = intern(text);
    const QModelIndex at = index(row, column);
    emit dataChanged(at, at);
}

int ReminderList::AddRow(const Reminder& r) {
    const int at = ListCount();
    InsertRow(at, r);
    return at;
}

void ReminderList::InsertRow(int at, const Reminder& r) {
    at = std::clamp(at, 0, ListCount());
    beginInsertRows(QModelIndex(), at, at);
    Reminder interned;
    for (int c = 0; c < kCellCount; ++c) interned[c] = intern(r[c]);
    m_rows.insert(m_rows.begin() + at, std::move(interned));
    endInsertRows();
}

void ReminderList::RemoveRow(int at) {
    if (at < 0 || at >= ListCount()) return;
    beginRemoveRows(QModelIndex(), at, at);
    m_rows.erase(m_rows.begin() + at);
    endRemoveRows();
}

void ReminderList::setRows(std::vector<Reminder> rows) {
    beginResetModel();
    m_rows = std::move(rows);
    for (Reminder& r : m_rows)
        for (QString& cell : r) cell = intern(cell);
    endResetModel();
}

int ReminderList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ListCount();
}

int ReminderList::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kCellCount;
}

QVariant ReminderList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= ListCount()) return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return m_rows[index.row()][index.column()];
    return {};
}

bool ReminderList::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) return false;
    setCell(index.row(), index.column(), value.toString());
    return true;
}

Qt::ItemFlags ReminderList::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::ItemIsDropEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled;
}

Qt::DropActions ReminderList::supportedDropActions() const { return Qt::MoveAction; }

QStringList ReminderList::mimeTypes() const { return {kRowMime}; }

QMimeData* ReminderList::mimeData(const QModelIndexList& indexes) const {
    if (indexes.isEmpty()) return nullptr;
    auto* mime = new QMimeData;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << indexes.first().row();
    mime->setData(kRowMime, bytes);
    return mime;
}

bool ReminderList::canDropMimeData(const QMimeData* data, Qt::DropAction action, int, int,
                                   const QModelIndex&) const {
    return action == Qt::MoveAction && data && data->hasFormat(kRowMime);
}

bool ReminderList::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int,
                                const QModelIndex& parent) {
    if (!canDropMimeData(data, action, row, 0, parent)) return false;
    QDataStream in(data->data(kRowMime));
    int source = -1;
    in >> source;
    int destination = row >= 0 ? row : (parent.isValid() ? parent.row() : ListCount());
    moveRows(QModelIndex(), source, 1, QModelIndex(), destination);
    // The move is done here; returning false keeps the view from removing the source row.
    return false;
}

bool ReminderList::moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                            const QModelIndex& destinationParent, int destinationChild) {
    if (count != 1 || sourceRow < 0 || sourceRow >= ListCount()) return false;
    destinationChild = std::clamp(destinationChild, 0, ListCount());
    if (destinationChild == sourceRow || destinationChild == sourceRow + 1) return false;
    if (!beginMoveRows(sourceParent, sourceRow, sourceRow, destinationParent, destinationChild))
        return false;
    Reminder moved = std::move(m_rows[sourceRow]);
    m_rows.erase(m_rows.begin() + sourceRow);
    const int insertAt = destinationChild > sourceRow ? destinationChild - 1 : destinationChild;
    m_rows.insert(m_rows.begin() + insertAt, std::move(moved));
    endMoveRows();
    return true;
}
