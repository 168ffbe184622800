/*
 * Checks the reminder file codec. formatReminders turns rows into lines of TAB-separated cells,
 * textfile::writeLines stores them, and appendReminders parses bytes back into rows and reports
 * whether the rows lost something of the input. load and save go through a real temporary file, so
 * the textfile layer's encoding and line-end handling are part of every round trip. The cases
 * cover line-end styles, empty lines, rows with too few or too many fields, lines that are not
 * UTF-8, and cells holding TABs or line ends.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/core/TextFile.h"
#include "shell/core/ReminderCodec.h"
#include "support/Rows.h"

namespace {

// A row with all eleven cells filled.
const Reminder kAppointment =
    cellsRow({"26", "4", "15", "9", "05", "AM", "Dentist", "Bring card", "15", "False", "True"});
// The same eleven positions, with several left empty.
const Reminder kYearly = cellsRow({"", "12", "24", "", "", "", "Eve", "", "", "True", "False"});

// What reading these bytes as a reminder file gives.
std::vector<Reminder> load(const QByteArray& bytes) {
    // The file exists only until the directory goes out of scope, which is after the read has
    // finished.
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("tickoralog.txt"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    f.close();
    std::vector<Reminder> rows;
    // When the read fails, no rows are added. appendReminders' lossy result is ignored here.
    const auto read = textfile::readBytes(path).content;
    if (read) appendReminders(*read, rows);
    return rows;
}

QByteArray save(const std::vector<Reminder>& rows) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("tickoralog.txt"));
    // EXPECT rather than ASSERT, because gtest's ASSERT cannot be used in a function that returns
    // a value. A failed write then shows up as wrong bytes.
    EXPECT_TRUE(textfile::writeLines(path, formatReminders(rows)));
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
}  // namespace

TEST(ReminderCodec, SavedRowsLoadBackUnchanged) {
    const std::vector<Reminder> rows = {
        kAppointment,
        kYearly,
        kAppointment,
        cellsRow(
            {"07", "1", "31", "12", "59", "PM", "Zoë's café ☕", "ünïcode", "0", "False", "False"}),
        cellsRow({"", "", "", "", "", "", "", "", "", "", ""}),
    };
    const QByteArray bytes = save(rows);
    // Each row becomes its cells joined by TABs and ended by one LF. An empty cell is simply
    // nothing between two TABs.
    EXPECT_TRUE(bytes.startsWith(
        "26\t4\t15\t9\t05\tAM\tDentist\tBring card\t15\tFalse\tTrue\n\t12\t24\t\t\t\tEve\t\t\tTrue"
        "\tFalse\n"));
    // Eleven cells give ten TABs per row, so no cell gained or lost a separator.
    EXPECT_EQ(bytes.count('\t'), 10 * static_cast<int>(rows.size()));
    EXPECT_EQ(load(bytes), rows);
    // Saving no rows writes an empty file, not a lone line end.
    EXPECT_EQ(save({}), QByteArray());
    EXPECT_TRUE(load(QByteArray()).empty());
}

TEST(ReminderCodec, ReaderTakesLinesAsTheyCome) {
    const QByteArray a = "26\t4\t15\t9\t05\tAM\tDentist\tBring card\t15\tFalse\tTrue";
    const QByteArray y = "\t12\t24\t\t\t\tEve\t\t\tTrue\tFalse";
    // lossy defaults to false; only the twelve-field case below sets it.
    struct Case {
        const char* what;
        QByteArray bytes;
        std::vector<Reminder> rows;
        bool lossy = false;  // the rows lost something of the file
    } cases[] = {
        {"LF", a + "\n" + y + "\n", {kAppointment, kYearly}},
        {"CRLF", a + "\r\n" + y + "\r\n", {kAppointment, kYearly}},
        {"CR", a + "\r" + y + "\r", {kAppointment, kYearly}},
        {"no final line end", a + "\n" + y, {kAppointment, kYearly}},
        {"empty third line skipped, the row after it kept",
         a + "\n" + y + "\n\n" + a + "\n",
         {kAppointment, kYearly, kAppointment}},
        {"empty CRLF lines skipped", a + "\r\n\r\n\r\n" + y + "\r\n", {kAppointment, kYearly}},
        {"empty first line skipped", "\n" + a + "\n", {kAppointment}},
        {"only empty lines", "\n\r\n\r", {}},
        {"nine fields: flags empty",
         "26\t4\t15\t9\t05\tAM\tDentist\tBring card\t15\n",
         {cellsRow({"26", "4", "15", "9", "05", "AM", "Dentist", "Bring card", "15", "", ""})}},
        {"twelve fields: the last dropped", a + "\textra\n", {kAppointment}, true},
        {"one field", "Lonely\n", {cellsRow({"Lonely"})}},
        {"ten TABs only: a yearly row of empty cells", "\t\t\t\t\t\t\t\t\t\t\n", {Reminder{}}},
        {"a line that is not UTF-8 read as Windows-1252",
         "26\t\xff\xfe\t1\t1\t00\tAM\tBad \xc3\x28 bytes \x80\t\t0\tFalse\tFalse\n",
         {cellsRow(
             {"26", "ÿþ", "1", "1", "00", "AM", "Bad Ã( bytes €", "", "0", "False", "False"})}},
        {"Latin-1 and UTF-8 lines mixed",
         "\t1\t2\t\t\t\tCaf\xe9\n\t1\t2\t\t\t\tCaf\xc3\xa9\n",
         {cellsRow({"", "1", "2", "", "", "", "Café"}),
          cellsRow({"", "1", "2", "", "", "", "Café"})}},
    };
    // Each case parses both straight from bytes and through a file, so the file layer must not
    // change what the codec sees.
    for (const Case& c : cases) {
        std::vector<Reminder> rows;
        EXPECT_EQ(appendReminders(c.bytes, rows), c.lossy) << c.what;
        EXPECT_EQ(rows, c.rows) << c.what;
        EXPECT_EQ(load(c.bytes), c.rows) << c.what;
    }
}

// A line read as Windows-1252 is written back as UTF-8, every character kept.
TEST(ReminderCodec, Windows1252LineIsWrittenBackAsUtf8) {
    // Every non-ASCII byte in a line that is not UTF-8 is taken as its Windows-1252 character and
    // saved back in UTF-8.
    EXPECT_EQ(save(load("\t12\t24\t\t\t\tCaf\xe9 \x93"
                        "Eve\x94\t\t\tTrue\tFalse\n")),
              QByteArray("\t12\t24\t\t\t\tCaf\xc3\xa9 \xe2\x80\x9c"
                         "Eve\xe2\x80\x9d\t\t\tTrue\tFalse\n"));
}

// Room is made for the rows the file holds, not for its line ends.
TEST(ReminderCodec, LineEndsAloneTakeNoRoom) {
    std::vector<Reminder> rows;
    // A megabyte of LFs holds no rows and loses nothing. The small capacity shows that room is not
    // reserved from a count of line ends.
    EXPECT_FALSE(appendReminders(QByteArray(1 << 20, '\n'), rows));
    EXPECT_TRUE(rows.empty());
    EXPECT_LT(rows.capacity(), 16u);
}

TEST(ReminderCodec, LoadingAppendsToRowsAlreadyThere) {
    std::vector<Reminder> rows = {kYearly};
    // Rows already in the vector stay first, and parsed rows go after them.
    appendReminders("26\t4\t15\t9\t05\tAM\tDentist\tBring card\t15\tFalse\tTrue\n", rows);
    EXPECT_EQ(rows, (std::vector<Reminder>{kYearly, kAppointment}));
}

TEST(ReminderCodec, TabsAndLineEndsInACellAreWrittenAsBlanks) {
    Reminder r = kAppointment;
    r[kWhat] = QStringLiteral("Call\tMum");
    r[kNote] = QStringLiteral("line one\nline two\r\nthree\rfour");
    // Formatting still yields one line with ten TABs, so a TAB inside a cell cannot add a column.
    const QStringList lines = formatReminders({r});
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].count(u'\t'), 10);
    Reminder expected = r;
    expected[kWhat] = QStringLiteral("Call Mum");
    // Each TAB, CR and LF becomes one space, so a CRLF pair becomes two spaces.
    expected[kNote] = QStringLiteral("line one line two  three four");
    EXPECT_EQ(load(save({r, kYearly})), (std::vector<Reminder>{expected, kYearly}));
    // The list itself keeps what it holds.
    EXPECT_EQ(r[kWhat], QStringLiteral("Call\tMum"));
}
