#pragma once

#include <QAbstractTableModel>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <vector>

// One reminder: eleven text cells, in the order of the reminder file.
enum ReminderCell {
    kYear = 0,
    kMonth,
    kDay,
    kHour,
    kMinute,
    kAmPm,
    kWhat,
    kNote,
    kPrompt,
    kAnnounced,
    kAlerted,
    kCellCount
};
using Reminder = std::array<QString, kCellCount>;

// A row with an empty year cell is a birthday or anniversary; any other row is an appointment.
inline bool isYearlyEvent(const Reminder& r) {
    return r[kYear].isEmpty();
}

// A cell's number as Val reads it, as an int. Cells are not validated, so the value is bounded
// to keep the date arithmetic built on it from overflowing.
int cellNumber(const QString& cell);
// Two readings of a row's hour on the 24-hour clock. They agree on every row the entry checks
// let through ("AM" or "PM", hours 1 to 12) and differ only on cells edited by other means.
//
// The list order and the reports: "PM" adds 12 to the hours below 12, "AM" makes 12 midnight,
// and any other AM/PM text leaves the hour as it stands.
int hour24OtherTextAsTyped(const Reminder& r);
// The reminder engine: any AM/PM text but "AM" counts as "PM"; an hour cell reading "12" is
// midnight with "AM" and noon otherwise, and every other hour gets 12 more with "PM".
int hour24OtherTextAsPm(const Reminder& r);

// The reminder list: the one store of reminders while the program runs. The Control Panel's
// list view shows it; the engine, the commands and the reports read and write it.
class ReminderList : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ReminderList(QObject* parent = nullptr);

    int count() const { return static_cast<int>(m_rows.size()); }
    const QString& cell(int row, int column) const { return m_rows[row][column]; }
    void setCell(int row, int column, const QString& text);
    const Reminder& row(int r) const { return m_rows[r]; }
    const std::vector<Reminder>& rows() const { return m_rows; }

    // Appends a row at the bottom; returns its index (the list's LastIndex).
    int appendRow(const Reminder& r);
    void insertAt(int at, const Reminder& r);
    void removeAt(int at);
    // Appends many rows at once, their cells taken as they are (the reminder file's reader
    // shares the frequent texts already).
    void appendRows(std::vector<Reminder> rows);
    // Replaces every row at once (loading, reordering).
    void setRows(std::vector<Reminder> rows);
    void clear() { setRows({}); }
    // Puts the rows into a new order: order[i] is the present index of the row that goes to
    // place i. A selected row stays selected where it goes.
    void reorder(const std::vector<int>& order);

    // Shares the storage of frequent cell texts ("True", "False", "AM", small numbers...)
    // so that a long list costs little memory.
    static QString intern(const QString& text);
    static QString intern(QStringView text);
    // The same for a cell read as UTF-8 bytes.
    static QString internUtf8(QByteArrayView utf8);

    // QAbstractTableModel
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // The columns' names, which the view showing the list gives them: screen readers read them.
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDropActions() const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;
    bool moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                  const QModelIndex& destinationParent, int destinationChild) override;

private:
    std::vector<Reminder> m_rows;
    std::array<QString, kCellCount> m_columnNames;
};
