#include "log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>
#include <vector>

// The per-user log lands under XDG_DATA_HOME, which main points at a
// throw-away folder before Qt reads it.
class TestLog : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void firstMessageCreatesFolderAndFile();
    void linesAppendWithTypeTags();
    void concurrentWritersGiveWholeLines();
    void executableLogIsSerialisedAndStamped();
    void secretsAreMasked_data();
    void secretsAreMasked();
    void handlerNeverWritesAPassword();

private:
    static QString userLog()
    {
        return QString::fromUtf8(qgetenv("XDG_DATA_HOME")) + "/VKMT/Kestrova/log.txt";
    }
    static QStringList readLines(const QString& path)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }
};

void TestLog::init()
{
    QDir(QString::fromUtf8(qgetenv("XDG_DATA_HOME")) + "/VKMT").removeRecursively();
}

void TestLog::firstMessageCreatesFolderAndFile()
{
    QVERIFY(!QFile::exists(userLog()));
    myMessageOutput(QtDebugMsg, QMessageLogContext(), "Try wake up!");
    const QStringList lines = readLines(userLog());
    QCOMPARE(lines.size(), 1);
    const QRegularExpression form(
        "^\\[\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d\\.\\d{3}\\] DBG Try wake up!$");
    QVERIFY2(form.match(lines[0]).hasMatch(), qPrintable(lines[0]));
}

void TestLog::linesAppendWithTypeTags()
{
    const QMessageLogContext ctx;
    myMessageOutput(QtWarningMsg, ctx, "w");
    myMessageOutput(QtCriticalMsg, ctx, "c");
    myMessageOutput(QtInfoMsg, ctx, "i");
    // A second "run" appends: nothing truncates the file.
    myMessageOutput(QtDebugMsg, ctx, "d");
    const QStringList lines = readLines(userLog());
    QCOMPARE(lines.size(), 4);
    QVERIFY(lines[0].endsWith("] WRN w"));
    QVERIFY(lines[1].endsWith("] CRT c"));
    QVERIFY2(lines[2].endsWith("] i") && !lines[2].endsWith("  i"), qPrintable(lines[2]));
    QVERIFY(lines[3].endsWith("] DBG d"));
}

namespace {

class Writer : public QThread
{
public:
    Writer(int id, bool executableLog) : id_(id), executableLog_(executableLog) {}
    void run() override
    {
        const QString filler(300, QChar('a' + id_));
        for (int i = 0; i < 150; ++i) {
            const QString msg = QString("w%1 n%2 %3 end").arg(id_).arg(i).arg(filler);
            if (executableLog_)
                ALog::Out(msg);
            else
                myMessageOutput(QtDebugMsg, QMessageLogContext(), msg);
        }
    }

private:
    int id_;
    bool executableLog_;
};

void runWriters(bool executableLog)
{
    std::vector<std::unique_ptr<Writer>> writers;
    for (int id = 0; id < 6; ++id)
        writers.emplace_back(new Writer(id, executableLog));
    for (auto& w : writers)
        w->start();
    for (auto& w : writers)
        w->wait();
}

} // namespace

void TestLog::concurrentWritersGiveWholeLines()
{
    runWriters(false);
    const QStringList lines = readLines(userLog());
    QCOMPARE(lines.size(), 6 * 150);
    const QRegularExpression whole("^\\[[^\\]]+\\] DBG w(\\d) n\\d+ ([a-f])\\2{299} end$");
    for (const QString& line : lines) {
        const auto m = whole.match(line);
        QVERIFY2(m.hasMatch(), qPrintable(line.left(80)));
        QCOMPARE(m.captured(2).at(0).unicode() - 'a', m.captured(1).toInt());
    }
}

void TestLog::executableLogIsSerialisedAndStamped()
{
    const QString path = QCoreApplication::applicationDirPath() + "/log.txt";
    QFile::remove(path);
    runWriters(true);
    const QStringList lines = readLines(path);
    QFile::remove(path);
    QCOMPARE(lines.size(), 6 * 150);
    const QRegularExpression whole("^\\[\\d\\d:\\d\\d:\\d\\d\\] w\\d n\\d+ ([a-f])\\1{299} end$");
    for (const QString& line : lines)
        QVERIFY2(whole.match(line).hasMatch(), qPrintable(line.left(80)));
}

void TestLog::secretsAreMasked_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("secret"); // must be gone
    QTest::addColumn<QString>("kept");   // must still be there
    QTest::newRow("query item")
        << "GET https://api.example.test/connect?ver=3.6.9&login=al&pass=Hunter2&act=x"
        << "Hunter2"
        << "https://api.example.test/connect";
    QTest::newRow("user info") << "url http://al:pass1234@host.test/x done"
                               << "pass1234"
                               << "done";
    QTest::newRow("password field") << "password=Sw0rdfish next"
                                    << "Sw0rdfish"
                                    << "next";
    QTest::newRow("passwd colon") << "vpn passwd: 'top secret' ok"
                                  << "top secret"
                                  << "ok";
    QTest::newRow("xml attribute") << "<vpn user=\"u1\" pass=\"Zq9x\"/>"
                                   << "Zq9x"
                                   << "u1";
    QTest::newRow("pem key")
        << "key: -----BEGIN PRIVATE KEY-----\nMIIEvQIBADAN\n-----END PRIVATE KEY----- tail"
        << "MIIEvQIBADAN"
        << "tail";
    QTest::newRow("rsa key unterminated") << "-----BEGIN RSA PRIVATE KEY-----\nMIIEpAIBAAKC"
                                          << "MIIEpAIBAAKC"
                                          << "";
    QTest::newRow("profile key section") << "<cert>CERTDATA</cert>\n<key>\nKEYDATA\n</key>\n"
                                         << "KEYDATA"
                                         << "CERTDATA";
}

void TestLog::secretsAreMasked()
{
    QFETCH(QString, input);
    QFETCH(QString, secret);
    QFETCH(QString, kept);
    const QString out = maskSecrets(input);
    QVERIFY2(!out.contains(secret), qPrintable(out));
    QVERIFY2(out.contains(kept), qPrintable(out));
}

void TestLog::handlerNeverWritesAPassword()
{
    const QString plain = "ServerListWindow::setServers count: 12 https://site.test/buy?plan=1";
    QCOMPARE(maskSecrets(plain), plain);

    myMessageOutput(QtDebugMsg, QMessageLogContext(),
                    "request https://api.test/connect?login=a&pass=P4ss-w0rd");
    ALog::Out("password=P4ss-w0rd");
    const QStringList lines = readLines(userLog());
    QCOMPARE(lines.size(), 1);
    QVERIFY(!lines[0].contains("P4ss-w0rd"));
    const QString exeLog = QCoreApplication::applicationDirPath() + "/log.txt";
    const QStringList exeLines = readLines(exeLog);
    QFile::remove(exeLog);
    QCOMPARE(exeLines.size(), 1);
    QVERIFY(!exeLines[0].contains("P4ss-w0rd"));
}

int main(int argc, char** argv)
{
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    QCoreApplication app(argc, argv);
    app.setOrganizationName("VKMT");
    app.setApplicationName("Kestrova");
    TestLog test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_log.moc"
