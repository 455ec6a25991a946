#include "makeovpnfile.h"

#include <QFile>
#include <QtTest>

#include <sys/stat.h>

namespace {

ConfigServer server(const QString& protocol, const QStringList& ports, const QByteArray& base)
{
    ConfigServer c;
    c.protocol = protocol;
    c.ports = ports;
    c.host = "192.0.2.10";
    c.certificate = "-----BEGIN CERTIFICATE-----\nCERT\n-----END CERTIFICATE-----";
    c.key = "-----BEGIN PRIVATE KEY-----\nKEY\n-----END PRIVATE KEY-----";
    c.baseConfig = base;
    return c;
}

const QByteArray kCredentials =
    "\r\n<cert>\r\n-----BEGIN CERTIFICATE-----\nCERT\n-----END CERTIFICATE-----\r\n</cert>\r\n"
    "\r\n<key>\r\n-----BEGIN PRIVATE KEY-----\nKEY\n-----END PRIVATE KEY-----\r\n</key>\r\n";
// After the template, whose own connect-retry it overrides.
const QByteArray kRetryAtOnce = "connect-retry 0\r\n";

// Optional lines for every transport, one of them on the very first line.
const QByteArray kBase =
    "#udp first line stays\nclient\ndev tun\n#udp explicit-exit-notify 2\n#tcp-only text\r\n"
    "#tcp socket-flags TCP_NODELAY\n#stealth sndbuf 0\n#UDP upper case stays\nverb 3\n";

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

} // namespace

class TestMakeOVPNFile : public QObject
{
    Q_OBJECT
private slots:
    void directLayoutByteForByte_data();
    void directLayoutByteForByte();
    void stealthLayoutByteForByte();
    void baseProfileEndsAtItsFirstZeroByte();
    void windowsOnlyDirectiveIsDropped();
    void profileIsPrivateAndRewrittenInPlace();
    void serverDataThatWouldAddLinesIsRefused_data();
    void serverDataThatWouldAddLinesIsRefused();
    void profileIsRemovedWithItsWriter();
};

void TestMakeOVPNFile::directLayoutByteForByte_data()
{
    QTest::addColumn<QString>("protocol");
    QTest::addColumn<QStringList>("ports");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("udp") << "udp" << QStringList{"1194", "443"}
                         << QByteArray("remote 192.0.2.10 1194 udp\r\nremote 192.0.2.10 443 udp\r\n"
                                       "#udp first line stays\nclient\ndev tun\nexplicit-exit-notify 2\n"
                                       "#tcp-only text\r\n#tcp socket-flags TCP_NODELAY\n#stealth sndbuf 0\n"
                                       "#UDP upper case stays\nverb 3\n") +
                                kCredentials + kRetryAtOnce;
    QTest::newRow("tcp") << "tcp" << QStringList{"80", "88", "8008"}
                         << QByteArray("remote 192.0.2.10 80 tcp\r\nremote 192.0.2.10 88 tcp\r\n"
                                       "remote 192.0.2.10 8008 tcp\r\n"
                                       "#udp first line stays\nclient\ndev tun\n#udp explicit-exit-notify 2\n"
                                       "#tcp-only text\r\nsocket-flags TCP_NODELAY\n#stealth sndbuf 0\n"
                                       "#UDP upper case stays\nverb 3\n") +
                                kCredentials + kRetryAtOnce;
    QTest::newRow("no ports") << "udp" << QStringList{}
                              << QByteArray(
                                     "#udp first line stays\nclient\ndev tun\nexplicit-exit-notify 2\n"
                                     "#tcp-only text\r\n#tcp socket-flags TCP_NODELAY\n#stealth sndbuf 0\n"
                                     "#UDP upper case stays\nverb 3\n") +
                                     kCredentials + kRetryAtOnce;
}

void TestMakeOVPNFile::directLayoutByteForByte()
{
    QFETCH(QString, protocol);
    QFETCH(QStringList, ports);
    QFETCH(QByteArray, expected);
    MakeOVPNFile writer;
    QVERIFY(writer.generate(server(protocol, ports, kBase)));
    QVERIFY(writer.isOk());
    QCOMPARE(contents(writer.fileName()), expected);
}

void TestMakeOVPNFile::stealthLayoutByteForByte()
{
    MakeOVPNFile writer;
    ConfigServer c = server("stealth", {}, kBase);
    c.host = "192.0.2.12";
    c.stunnelPort = 40000;
    QVERIFY(writer.generateStunnel(c));
    const QByteArray expected =
        QByteArray("proto tcp-client\r\nremote 127.0.0.1 40000\r\n"
                   "#udp first line stays\nclient\ndev tun\n#udp explicit-exit-notify 2\n"
                   "#tcp-only text\r\nsocket-flags TCP_NODELAY\nsndbuf 0\n"
                   "#UDP upper case stays\nverb 3\n") +
        kCredentials +
        "\r\nroute 192.0.2.12 255.255.255.255 net_gateway"
        "\r\nroute-up \"/bin/ip route del 127.0.0.1\""
        "\r\nconnect-retry 0";
    QCOMPARE(contents(writer.fileName()), expected);
}

void TestMakeOVPNFile::baseProfileEndsAtItsFirstZeroByte()
{
    MakeOVPNFile writer;
    const QByteArray base =
        QByteArray("client\n", 7) + QByteArray(1, '\0') + "#udp hidden\nremote 203.0.113.10 1\n";
    QVERIFY(writer.generate(server("udp", {"1194"}, base)));
    QCOMPARE(contents(writer.fileName()),
             QByteArray("remote 192.0.2.10 1194 udp\r\nclient\n") + kCredentials + kRetryAtOnce);
}

void TestMakeOVPNFile::windowsOnlyDirectiveIsDropped()
{
    // As services write it: bare, indented with a comment, switched on for one
    // transport, last without a line end; the setenv form and look-alikes stay.
    const QByteArray base = "block-outside-dns\r\nclient\n  block-outside-dns # Windows\n"
                            "#udp block-outside-dns\r\n#tcp block-outside-dns\n"
                            "setenv opt block-outside-dns\nblock-outside-dnsx\nverb 3\nblock-outside-dns";
    MakeOVPNFile writer;
    QVERIFY(writer.generate(server("udp", {"1194"}, base)));
    QCOMPARE(contents(writer.fileName()),
             QByteArray("remote 192.0.2.10 1194 udp\r\nclient\n#tcp block-outside-dns\n"
                        "setenv opt block-outside-dns\nblock-outside-dnsx\nverb 3\n") +
                 kCredentials + kRetryAtOnce);
    ConfigServer stealth = server("stealth", {}, base);
    stealth.stunnelPort = 40000;
    QVERIFY(writer.generateStunnel(stealth));
    QVERIFY(!contents(writer.fileName()).contains("\nblock-outside-dns\r"));
    QVERIFY(!contents(writer.fileName()).contains("\nblock-outside-dns\n"));
}

void TestMakeOVPNFile::profileIsPrivateAndRewrittenInPlace()
{
    MakeOVPNFile writer;
    QVERIFY(writer.generate(server("udp", {"1194", "443", "9200"}, kBase)));
    const QString path = writer.fileName();
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
    QCOMPARE(st.st_mode & 07777, mode_t(0600));
    // A shorter second profile leaves nothing of the first behind.
    QVERIFY(writer.generate(server("tcp", {}, "client\n")));
    QCOMPARE(writer.fileName(), path);
    QCOMPARE(contents(path), QByteArray("client\n") + kCredentials + kRetryAtOnce);
}

void TestMakeOVPNFile::serverDataThatWouldAddLinesIsRefused_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("protocol");
    QTest::newRow("line break in host") << "192.0.2.10\nup /tmp/x"
                                        << "1194"
                                        << "udp";
    QTest::newRow("blank in host") << "192.0.2.10 1194"
                                   << "1194"
                                   << "udp";
    QTest::newRow("empty host") << ""
                                << "1194"
                                << "udp";
    QTest::newRow("word in port") << "192.0.2.10"
                                  << "1194 tcp\nplugin x"
                                  << "udp";
    QTest::newRow("port zero") << "192.0.2.10"
                               << "0"
                               << "udp";
    QTest::newRow("port too big") << "192.0.2.10"
                                  << "65536"
                                  << "udp";
    QTest::newRow("unknown protocol") << "192.0.2.10"
                                      << "1194"
                                      << "udp\nup";
}

void TestMakeOVPNFile::serverDataThatWouldAddLinesIsRefused()
{
    QFETCH(QString, host);
    QFETCH(QString, port);
    QFETCH(QString, protocol);
    MakeOVPNFile writer;
    QVERIFY(writer.generate(server("udp", {"1194"}, kBase)));
    ConfigServer bad = server(protocol, {port}, kBase);
    bad.host = host;
    QVERIFY(!writer.generate(bad));
    QVERIFY(!writer.isOk());
    // The previous profile must not survive to be used by mistake.
    QCOMPARE(contents(writer.fileName()), QByteArray());
    bad.stunnelPort = 40000;
    if (host != "192.0.2.10") {
        QVERIFY(!writer.generateStunnel(bad));
    }
}

void TestMakeOVPNFile::profileIsRemovedWithItsWriter()
{
    QString path;
    {
        MakeOVPNFile writer;
        QVERIFY(writer.generate(server("udp", {"1194"}, kBase)));
        path = writer.fileName();
        QVERIFY(QFile::exists(path));
    }
    QVERIFY(!QFile::exists(path));
}

QTEST_APPLESS_MAIN(TestMakeOVPNFile)
#include "test_makeovpnfile.moc"
