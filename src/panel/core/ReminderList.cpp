/*
 * Holds the reminder rows as fixed arrays of text cells and exposes them as a flat Qt table model.
 * Every change is wrapped in the matching insert, remove, reset, move or layout notifications, so
 * attached views and their selections stay in step. Cell texts pass through intern, which swaps
 * frequent short texts for one copy held in a pool built on first use. Numbers are read from cells
 * with a fast path for plain digits, and two hour readings turn the AM/PM cell into a 24-hour
 * hour. Drag and drop carries only the source row's index, and the model performs the move itself
 * through moveRows.
 */
#include "panel/core/ReminderList.h"

#include <QDataStream>
#include <QIODevice>
#include <QMimeData>
#include <algorithm>

#include "platform/core/Text.h"

namespace {
const QString kRowMime = QStringLiteral("application/x-tickora-row");
}

ReminderList::ReminderList(QObject* parent) : QAbstractTableModel(parent) {}

int cellNumber(const QString& cell) {
    constexpr int kLimit = 1000000;
    // Plain digits, the usual content, skip the general parser: a tick or a sort reads
    // several numbers from every row.
    const qsizetype n = cell.size();
    // At most six digits stay below 1,000,000, so the loop cannot overflow an int. The first
    // non-digit sends the whole cell to the general parser instead, clamped to plus or minus
    // kLimit.
    if (n > 0 && n <= 6) {
        int value = 0;
        for (const QChar c : cell) {
            if (c < u'0' || c > u'9') return std::clamp(text::intVal(cell), -kLimit, kLimit);
            value = value * 10 + (c.unicode() - u'0');
        }
        return value;
    }
    // An empty cell reads 0 without parsing. Longer text is parsed and clamped, so "99999999"
    // reads as 1000000.
    return n == 0 ? 0 : std::clamp(text::intVal(cell), -kLimit, kLimit);
}

int hour24OtherTextAsTyped(const Reminder& r) {
    const int hour = cellNumber(r[kHour]);
    // "3" with "PM" gives 15, and "12" with "PM" stays 12. "12" with "AM" gives 0, and any other
    // AM/PM text leaves the hour unchanged.
    if (text::equal(r[kAmPm], QStringLiteral("PM"))) return hour < 12 ? hour + 12 : hour;
    if (text::equal(r[kAmPm], QStringLiteral("AM")) && hour == 12) return 0;
    return hour;
}

int hour24OtherTextAsPm(const Reminder& r) {
    // The hour cell's text is compared with "12" itself, not its number. With "AM", "5" gives 5;
    // with any other text, "5" gives 17 and "12" gives 12.
    const bool twelve = text::equal(r[kHour], QStringLiteral("12"));
    if (text::equal(r[kAmPm], QStringLiteral("AM"))) return twelve ? 0 : cellNumber(r[kHour]);
    return twelve ? 12 : cellNumber(r[kHour]) + 12;
}

namespace {
// The shared texts: "0" to "99", "00" to "09", the flags and the AM/PM words.
struct Pool {
    QString number[100];
    QString padded[10];
    QString am = QStringLiteral("AM"), pm = QStringLiteral("PM"), amLower = QStringLiteral("am"),
            pmLower = QStringLiteral("pm"), a = QStringLiteral("A"), p = QStringLiteral("P"),
            yes = QStringLiteral("True"), no = QStringLiteral("False");
    // Built once, on the first call of pool(), as a function-local static.
    Pool() {
        for (int i = 0; i < 100; ++i) number[i] = QString::number(i);
        for (int i = 0; i < 10; ++i) padded[i] = QStringLiteral("0") + QString::number(i);
    }
};

const Pool& pool() {
    static const Pool p;
    return p;
}

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The pooled copy of text, or nothing when it is not one of the shared texts.
const QString* pooled(QStringView text) {
    const Pool& p = pool();
    switch (text.size()) {
        case 1:
            // A single digit maps to number[d], so "7" shares number[7].
            if (isDigit(text[0])) return &p.number[text[0].unicode() - u'0'];
            if (text[0] == u'A') return &p.a;
            if (text[0] == u'P') return &p.p;
            return nullptr;
        case 2:
            if (isDigit(text[0]) && isDigit(text[1])) {
                const int tens = text[0].unicode() - u'0', ones = text[1].unicode() - u'0';
                // "07" keeps its leading zero through padded, while "42" maps to number[42]. The
                // shared text always equals the input character for character.
                return tens == 0 ? &p.padded[ones] : &p.number[tens * 10 + ones];
            }
            if (text == u"AM") return &p.am;
            if (text == u"PM") return &p.pm;
            if (text == u"am") return &p.amLower;
            if (text == u"pm") return &p.pmLower;
            return nullptr;
        case 4:
            // Only the exact spellings match; "true" or "FALSE" are not pooled.
            return text == u"True" ? &p.yes : nullptr;
        case 5:
            return text == u"False" ? &p.no : nullptr;
        default:
            return nullptr;
    }
}
}  // namespace

QString ReminderList::intern(const QString& text) {
    // An empty input always comes back as a default-constructed QString.
    if (text.isEmpty()) return QString();
    const QString* shared = pooled(text);
    return shared ? *shared : text;
}

QString ReminderList::intern(QStringView text) {
    if (text.isEmpty()) return QString();
    const QString* shared = pooled(text);
    return shared ? *shared : text.toString();
}

QString ReminderList::internUtf8(QByteArrayView utf8) {
    if (utf8.isEmpty()) return QString();
    // The shared texts are short and plain ASCII.
    if (utf8.size() <= 5) {
        QChar chars[5];
        for (qsizetype i = 0; i < utf8.size(); ++i) chars[i] = QLatin1Char(utf8[i]);
        if (const QString* shared = pooled(QStringView(chars, utf8.size()))) return *shared;
    }
    return QString::fromUtf8(utf8);
}

void ReminderList::setCell(int row, int column, const QString& text) {
    // An out-of-range row or column is ignored without a signal.
    if (row < 0 || row >= count() || column < 0 || column >= kCellCount) return;
    m_rows[row][column] = intern(text);
    const QModelIndex at = index(row, column);
    emit dataChanged(at, at);
}

int ReminderList::appendRow(const Reminder& r) {
    const int at = count();
    insertAt(at, r);
    return at;
}

void ReminderList::insertAt(int at, const Reminder& r) {
    // A negative position inserts at the top, and one past the end appends.
    at = std::clamp(at, 0, count());
    beginInsertRows(QModelIndex(), at, at);
    Reminder interned;
    for (int c = 0; c < kCellCount; ++c) interned[c] = intern(r[c]);
    m_rows.insert(m_rows.begin() + at, std::move(interned));
    endInsertRows();
}

void ReminderList::removeAt(int at) {
    // An out-of-range index is ignored, and no signal is emitted.
    if (at < 0 || at >= count()) return;
    beginRemoveRows(QModelIndex(), at, at);
    m_rows.erase(m_rows.begin() + at);
    endRemoveRows();
}

void ReminderList::appendRows(std::vector<Reminder> rows) {
    if (rows.empty()) return;
    // A reset costs a view far less than announcing thousands of inserted rows.
    beginResetModel();
    // Into an empty list the vector is moved whole rather than appended element by element.
    if (m_rows.empty())
        m_rows = std::move(rows);
    else
        m_rows.insert(m_rows.end(), std::make_move_iterator(rows.begin()),
                      std::make_move_iterator(rows.end()));
    endResetModel();
}

void ReminderList::setRows(std::vector<Reminder> rows) {
    beginResetModel();
    m_rows = std::move(rows);
    // Cells are interned after the rows are taken over, so a loaded list shares its frequent
    // texts.
    for (Reminder& r : m_rows)
        for (QString& cell : r) cell = intern(cell);
    endResetModel();
}

void ReminderList::reorder(const std::vector<int>& order) {
    // Anything but a permutation of the rows would lose some of them.
    if (order.size() != m_rows.size()) return;
    std::vector<int> placeOf(order.size(), -1);
    for (size_t to = 0; to < order.size(); ++to) {
        const int from = order[to];
        // Each index must be in range and appear only once. The check finishes before
        // layoutAboutToBeChanged, so a rejected order changes nothing and emits nothing. placeOf
        // maps a present index to its new place, which the persistent indexes need below.
        if (from < 0 || from >= count() || placeOf[static_cast<size_t>(from)] >= 0) return;
        placeOf[static_cast<size_t>(from)] = static_cast<int>(to);
    }
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // In place, cycle by cycle: a second copy of a long list would cost far more in fresh
    // memory than the moves themselves.
    std::vector<bool> placed(order.size(), false);
    // Follows each cycle of the permutation, moving each row once. For order {2,0,1}, place 0
    // takes row 2, place 2 takes row 1, and place 1 takes the saved row 0, giving rows 2, 0, 1.
    for (size_t start = 0; start < order.size(); ++start) {
        if (placed[start]) continue;
        Reminder first = std::move(m_rows[start]);
        size_t to = start;
        for (;;) {
            placed[to] = true;
            const size_t from = static_cast<size_t>(order[to]);
            if (from == start) {
                m_rows[to] = std::move(first);
                break;
            }
            m_rows[to] = std::move(m_rows[from]);
            to = from;
        }
    }
    // Persistent indexes, such as a view's selection and current cell, are remapped through
    // placeOf so they follow their rows.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& i : before)
        after.append(index(placeOf[static_cast<size_t>(i.row())], i.column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int ReminderList::rowCount(const QModelIndex& parent) const {
    // A flat table: a valid parent has no children.
    return parent.isValid() ? 0 : count();
}

int ReminderList::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kCellCount;
}

QVariant ReminderList::data(const QModelIndex& index, int role) const {
    // Rows outside the list give an empty value; the display and edit roles both return the cell's
    // text.
    if (!index.isValid() || index.row() >= count()) return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole) return m_rows[index.row()][index.column()];
    return {};
}

QVariant ReminderList::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < kCellCount)
        return m_columnNames[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool ReminderList::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                                 int role) {
    if (orientation != Qt::Horizontal || role != Qt::EditRole || section < 0 ||
        section >= kCellCount)
        return false;
    m_columnNames[section] = value.toString();
    emit headerDataChanged(orientation, section, section);
    return true;
}

bool ReminderList::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) return false;
    setCell(index.row(), index.column(), value.toString());
    return true;
}

Qt::ItemFlags ReminderList::flags(const QModelIndex& index) const {
    // Rows can be dragged, but only the root accepts drops, so a dropped row lands between rows.
    if (!index.isValid()) return Qt::ItemIsDropEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled;
}

Qt::DropActions ReminderList::supportedDropActions() const {
    return Qt::MoveAction;
}

QStringList ReminderList::mimeTypes() const {
    return {kRowMime};
}

QMimeData* ReminderList::mimeData(const QModelIndexList& indexes) const {
    if (indexes.isEmpty()) return nullptr;
    auto* mime = new QMimeData;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Only the first index's row is written, so a drag moves a single row.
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
    // Before the given row; else onto a row, which takes that row's place; else at the end.
    int destination = row >= 0 ? row : (parent.isValid() ? parent.row() : count());
    moveRows(QModelIndex(), source, 1, QModelIndex(), destination);
    // The move is done here; returning false keeps the view from removing the source row.
    return false;
}

bool ReminderList::moveRows(const QModelIndex& sourceParent, int sourceRow, int movedCount,
                            const QModelIndex& destinationParent, int destinationChild) {
    if (movedCount != 1 || sourceRow < 0 || sourceRow >= count()) return false;
    destinationChild = std::clamp(destinationChild, 0, count());
    // Moving a row to its own place, or to just after itself, leaves the order unchanged.
    if (destinationChild == sourceRow || destinationChild == sourceRow + 1) return false;
    if (!beginMoveRows(sourceParent, sourceRow, sourceRow, destinationParent, destinationChild))
        return false;
    Reminder moved = std::move(m_rows[sourceRow]);
    m_rows.erase(m_rows.begin() + sourceRow);
    // destinationChild counts positions before the removal. Moving row 1 to destination 4 erases
    // it, then inserts it at 3, just before the row that was at 4.
    const int insertAt = destinationChild > sourceRow ? destinationChild - 1 : destinationChild;
    m_rows.insert(m_rows.begin() + insertAt, std::move(moved));
    endMoveRows();
    return true;
}
