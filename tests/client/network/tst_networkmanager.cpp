#include "apireply.h"
#include "httpsserver.h"
#include "localsettings.h"
#include "networkmanager.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace ApiReply;

namespace {

constexpr qint64 Expiry = 1893456000; // 2030-01-01 UTC
const QString Password = QStringLiteral("Sup3r&Secret+pw");
const QString PrivateKey = QStringLiteral("-----BEGIN PRIVATE KEY-----\nPRIVATEKEYDATA\n");

QStringList capturedLog;
QtMessageHandler previousHandler = nullptr;

void captureMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    capturedLog.append(text);
    previousHandler(type, context, text);
}

QString expiryText()
{
    return QDateTime::fromSecsSinceEpoch(Expiry).toString(Qt::ISODate);
}

// A full account with two VPN logins: files first, as the service sends them.
QByteArray fullAccount()
{
    return document({element("ver", "true"), element("auth", "true"), file("u1", "p1", Expiry),
                     file("u2", "p2", Expiry + 60),
                     vpn({"Paris", "192.0.2.10", "u1", "443,1194", "0", "8443", "2", "fr", "paris.example"}),
                     vpn({"Oslo", "192.0.2.11", "u1", "0", "1194,1195", "0", "1", "no", ""}),
                     vpn({"Rome", "192.0.2.12", "u2", "443", "1194", "x", "0", "it", ""}),
                     vpn({"Kyiv", "192.0.2.13", "u2", "443", "1194", "443", QString(), "ua", ""}),
                     userValue("cert", "u1", "CERT-ONE"), userValue("key", "u1", PrivateKey),
                     userValue("cert", "u2", "CERT-TWO"), userValue("key", "u2", "KEY-TWO"),
                     element("config", "client\r\nremote %1\r\n"), "<unknown>ignored</unknown>"});
}

} // namespace

// The API client against a local HTTPS service that answers with canned
// replies; settings live in a throw-away configuration folder.
class TestNetworkManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void signInReadsEveryAccountElement();
    void signInKinds_data();
    void signInKinds();
    void refusedSignInKeepsTheCache();
    void firstRuleForFilesAndServers();
    void portsAndHostsAreTrimmed();
    void requestsCarryTheirItemsInOrder();
    void secretsNeverReachTheLog();
    void serverListRefresh();
    void updateCheck_data();
    void updateCheck();
    void timezone_data();
    void timezone();
    void doubleHopTableAndBuyLink();
    void cacheByteForm();
    void cacheReloadAndBrokenEntries();
    void clearCacheForgetsKeysToo();
    void serversFollowTheChosenLogin();
    void pingResultsReachTheListAsMeasuredToTheEntryHop();

private:
    QSharedPointer<LocalSettings> settings() { return LocalSettings::instance(); }
    bool signIn(NetworkManager& nm, QList<QVariant>* result = nullptr);

    QTemporaryDir configDir;
    TestPki pki;
    QScopedPointer<HttpsServer> server;
    QByteArray body;
    int status = 200;
};

void TestNetworkManager::cleanupTestCase()
{
    // The store writes itself out when released: into the throw-away folder
    // while it still exists.
    LocalSettings::releaseInstance();
}

void TestNetworkManager::initTestCase()
{
    QVERIFY(configDir.isValid());
    QVERIFY(pki.create());
    qputenv("XDG_CONFIG_HOME", configDir.path().toLocal8Bit());
    qputenv("KESTROVA_CA_FILE", pki.caFile().toLocal8Bit());
    qputenv("PATH", QByteArray(KESTROVA_FAKE_PING_DIR) + ":" + qgetenv("PATH"));
    QCoreApplication::setOrganizationName("VKMT");
    QCoreApplication::setApplicationName("Kestrova");
    server.reset(new HttpsServer(pki.certFile(), pki.keyFile()));
    QVERIFY(server->start());
    server->handler = [this](const TestRequest&) { return TestResponse{status, body, false}; };
    qputenv("KESTROVA_API_URL", server->baseUrl().toString().toLatin1() + "/api/");
}

void TestNetworkManager::init()
{
    body.clear();
    status = 200;
    server->requests.clear();
    server->handler = [this](const TestRequest&) { return TestResponse{status, body, false}; };
    settings()->createDefaultSettings();
    settings()->setValue(Keys::CachedConfig, QByteArray());
    settings()->setValue(Keys::CachedKeys, QByteArray());
}

bool TestNetworkManager::signIn(NetworkManager& nm, QList<QVariant>* result)
{
    QSignalSpy spy(&nm, &NetworkManager::auth);
    nm.authRequest("alice", Password);
    if (!spy.wait(10000) || spy.size() != 1) {
        return false;
    }
    if (result) {
        *result = spy.takeFirst();
    }
    return true;
}

void TestNetworkManager::signInReadsEveryAccountElement()
{
    body = fullAccount();
    NetworkManager nm(2000);
    QList<QVariant> result;
    QVERIFY(signIn(nm, &result));
    QCOMPARE(result.at(0).value<NetworkManager::ApiError>(), NetworkManager::NoError);
    QCOMPARE(result.at(1).toString(), QString());

    const QVector<ServerInfo> list = nm.allServers();
    QCOMPARE(list.size(), 4);
    const ServerInfo& paris = list.at(0);
    QCOMPARE(paris.name, QString("Paris"));
    QCOMPARE(paris.label, QString("Paris"));
    QCOMPARE(paris.ip, QString("192.0.2.10"));
    QCOMPARE(paris.flag, QString("fr"));
    QCOMPARE(paris.user, QString("u1"));
    QCOMPARE(paris.password, QString("p1"));
    QCOMPARE(paris.sni, QString("paris.example"));
    QCOMPARE(paris.tcpPorts, QStringList({"443", "1194"}));
    QCOMPARE(paris.udpPorts, QStringList()); // "0" means none
    QCOMPARE(paris.sslPort, 8443);
    QCOMPARE(paris.type, ServerInfo::Double);
    QCOMPARE(paris.protocol, 4);
    QCOMPARE(list.at(1).tcpPorts, QStringList());
    QCOMPARE(list.at(1).udpPorts, QStringList({"1194", "1195"}));
    QCOMPARE(list.at(1).type, ServerInfo::Standart); // group 1
    QCOMPARE(list.at(2).sslPort, 0);                 // not a number
    QCOMPARE(list.at(2).type, ServerInfo::Standart); // group 0
    QCOMPARE(list.at(3).type, ServerInfo::Standart); // no group
    QCOMPARE(list.at(3).password, QString("p2"));

    QCOMPARE(nm.cacheUsers(), QStringList({"u1", "u2"}));
    QCOMPARE(nm.subscription("u2").password(), QString("p2"));
    QCOMPARE(nm.subscription("u2").expiresTime(), QDateTime::fromSecsSinceEpoch(Expiry + 60));
    QCOMPARE(nm.subscription("nobody").login(), QString());
    QCOMPARE(nm.cacheUsers().size(), 2); // an unknown login is not added
    QCOMPARE(nm.getCertifOvpnByUser("u2"), QByteArray("CERT-TWO"));
    QCOMPARE(nm.getKeyOvpnByUser("u1"), PrivateKey.toUtf8());
    QCOMPARE(nm.getConfigOVPNbyServer("any"), QByteArray("client\r\nremote %1\r\n"));

    // The cache holds the exact text forms right after the sign-in.
    QCOMPARE(settings()->value(Keys::CachedUsers).toStringList(),
             QStringList({"u1||p1||" + expiryText(),
                          "u2||p2||" + QDateTime::fromSecsSinceEpoch(Expiry + 60).toString(Qt::ISODate)}));
    const QStringList lines = settings()->value(Keys::CachedServers).toStringList();
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.at(0), QString("Paris;fr;Paris;192.0.2.10;0;u1;p1;443.1194;;4;8443;2;paris.example"));
    QMap<QString, QByteArray> certs{{"u1", "CERT-ONE"}, {"u2", "CERT-TWO"}};
    QCOMPARE(settings()->value(Keys::CachedCertif).toByteArray(), NetworkManager::cacheMapToArray(certs));
    QCOMPARE(settings()->value(Keys::CachedConfig).toByteArray(), QByteArray("client\r\nremote %1\r\n"));
}

void TestNetworkManager::signInKinds_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("httpStatus");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("text");
    const QString auth = element("auth", "true");
    QTest::newRow("no ver is lite") << document({auth}) << 200 << int(NetworkManager::LiteAccount) << "";
    QTest::newRow("lite type") << document({R"(<ver type="lite">)" + b64("true") + "</ver>", auth}) << 200
                               << int(NetworkManager::LiteAccount) << "";
    QTest::newRow("full") << document({element("ver", "true"), auth}) << 200 << int(NetworkManager::NoError)
                          << "";
    QTest::newRow("refused version") << document({element("ver", "false"), auth}) << 200
                                     << int(NetworkManager::BadVersion) << "";
    QTest::newRow("wrong password") << document({element("ver", "true"), element("auth", "false")}) << 200
                                    << int(NetworkManager::WrongCredentials) << "";
    QTest::newRow("nosub") << document({auth, element("error", "nosub")}) << 200
                           << int(NetworkManager::NoSubscription) << "nosub";
    QTest::newRow("other error") << document({auth, element("error", "Account locked")}) << 200
                                 << int(NetworkManager::RequestFailed) << "Account locked";
    QTest::newRow("not xml") << QByteArray("<html><body>Gateway") << 200 << int(NetworkManager::RequestFailed)
                             << "*";
    QTest::newRow("no auth element") << document({element("ver", "true")}) << 200
                                     << int(NetworkManager::RequestFailed) << "*";
    QTest::newRow("refused version, no auth")
        << document({element("ver", "false")}) << 200 << int(NetworkManager::BadVersion) << "";
    QTest::newRow("bare nosub") << document({element("error", "nosub")}) << 200
                                << int(NetworkManager::NoSubscription) << "nosub";
    QTest::newRow("bare error") << document({element("ver", "true"), element("error", "Maintenance")}) << 200
                                << int(NetworkManager::RequestFailed) << "Maintenance";
    QTest::newRow("transport failure") << QByteArray() << 500 << int(NetworkManager::RequestFailed) << "*";
}

void TestNetworkManager::signInKinds()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, httpStatus);
    QFETCH(int, expected);
    QFETCH(QString, text);
    body = reply;
    status = httpStatus;
    NetworkManager nm(2000);
    QList<QVariant> result;
    QVERIFY(signIn(nm, &result));
    QCOMPARE(int(result.at(0).value<NetworkManager::ApiError>()), expected);
    if (text == "*") {
        QVERIFY(!result.at(1).toString().isEmpty());
    } else {
        QCOMPARE(result.at(1).toString(), text);
    }
}

void TestNetworkManager::refusedSignInKeepsTheCache()
{
    body = fullAccount();
    {
        NetworkManager nm(2000);
        QVERIFY(signIn(nm));
    }
    const QStringList cachedLines = settings()->value(Keys::CachedServers).toStringList();
    // "auth" false stops the walk: what follows it is neither read nor saved.
    body = document({element("ver", "true"), element("auth", "false"), file("u9", "p9", Expiry),
                     vpn({"Lima", "192.0.2.50", "u9"}), userValue("cert", "u1", "OTHER"),
                     element("config", "other")});
    NetworkManager nm(2000);
    QList<QVariant> result;
    QVERIFY(signIn(nm, &result));
    QCOMPARE(result.at(0).value<NetworkManager::ApiError>(), NetworkManager::WrongCredentials);
    QCOMPARE(nm.allServers().size(), 4);
    QCOMPARE(nm.getCertifOvpnByUser("u1"), QByteArray("CERT-ONE"));
    QCOMPARE(nm.cacheUsers(), QStringList({"u1", "u2"}));
    QCOMPARE(settings()->value(Keys::CachedServers).toStringList(), cachedLines);
    QCOMPARE(settings()->value(Keys::CachedConfig).toByteArray(), QByteArray("client\r\nremote %1\r\n"));
}

void TestNetworkManager::firstRuleForFilesAndServers()
{
    body = fullAccount();
    NetworkManager nm(2000);
    QVERIFY(signIn(nm));

    // Files before the first server replace the whole set (all of them kept);
    // the server list is replaced before the first server.
    body = document({element("auth", "true"), file("u3", "p3", Expiry), file("u4", "p4", Expiry),
                     vpn({"Bern", "192.0.2.20", "u3"}), file("u5", "p5", Expiry),
                     vpn({"Riga", "192.0.2.21", "u5"})});
    QVERIFY(signIn(nm));
    QCOMPARE(nm.cacheUsers(), QStringList({"u3", "u4", "u5"}));
    QCOMPARE(nm.allServers().size(), 2);
    QCOMPARE(nm.allServers().at(0).password, QString("p3"));
    QCOMPARE(nm.allServers().at(1).password, QString("p5"));

    // Files after the first server add to the set without emptying it; a
    // server whose login has no file yet leaves an empty entry for it.
    body = document({element("auth", "true"), vpn({"Nice", "192.0.2.22", "u7"}), file("u6", "p6", Expiry)});
    QVERIFY(signIn(nm));
    QCOMPARE(nm.cacheUsers(), QStringList({"u3", "u4", "u5", "u6", "u7"}));
    QCOMPARE(nm.subscription("u7").password(), QString());
    QCOMPARE(nm.allServers().size(), 1);
    QCOMPARE(nm.allServers().at(0).name, QString("Nice"));
}

void TestNetworkManager::portsAndHostsAreTrimmed()
{
    body = document({element("auth", "true"), file("u1", "p1", Expiry),
                     vpn({"Paris", " 192.0.2.10\n", "u1", " 443, 1194\n", "1194 ", " 8443", "2", "fr",
                          "cdn.example\n"})});
    NetworkManager nm(2000);
    QVERIFY(signIn(nm));
    const ServerInfo paris = nm.allServers().value(0);
    QCOMPARE(paris.ip, QString("192.0.2.10"));
    QCOMPARE(paris.sni, QString("cdn.example"));
    QCOMPARE(paris.tcpPorts, QStringList({"443", "1194"}));
    QCOMPARE(paris.udpPorts, QStringList({"1194"}));
    QCOMPARE(paris.sslPort, 8443);
    QCOMPARE(paris.type, ServerInfo::Double);
}

void TestNetworkManager::requestsCarryTheirItemsInOrder()
{
    body = document({element("auth", "true")});
    NetworkManager nm(2000);
    QVERIFY(signIn(nm));
    QSignalSpy updated(&nm, &NetworkManager::programUpdate);
    nm.programUpdateRequest();
    QVERIFY(updated.wait(5000));
    QSignalSpy zone(&nm, &NetworkManager::gotIpTimezone);
    nm.ipTimezoneRequest();
    QVERIFY(zone.wait(5000));
    nm.getBuyLinkRequest("u1");
    nm.pingDoubleServerRequest();
    QTRY_COMPARE_WITH_TIMEOUT(server->requests.size(), 5, 5000);

    // The password reaches the service as typed, "&" and "+" included.
    QCOMPARE(server->requests.at(0).query.queryItemValue("pass", QUrl::FullyDecoded), Password);
    QStringList targets;
    for (const TestRequest& r : server->requests) {
        targets.append(r.target);
    }
    targets.sort();
    const QString common = "ver=3.6.9&login=alice&pass=Sup3r%26Secret%2Bpw";
    QCOMPARE(targets,
             QStringList(
                 {"/api/connect?" + common + "&act=time", "/api/connect?" + common + "&act=wizardsetup",
                  "/api/connect?" + common + "&act=wizardsetup&os=linux-debian",
                  "/api/connect?" + common + "&loginvpn=u1&act=buy&os=linux-debian", "/api/upd/double.xml"}));
}

void TestNetworkManager::secretsNeverReachTheLog()
{
    capturedLog.clear();
    previousHandler = qInstallMessageHandler(captureMessage);
    {
        NetworkManager nm(500);
        status = 404;
        QList<QVariant> result;
        QVERIFY(signIn(nm, &result));
        QVERIFY(!result.at(1).toString().contains("Sup3r"));
        QSignalSpy refreshed(&nm, &NetworkManager::serverUpdated);
        nm.serverListRequest();
        QVERIFY(refreshed.wait(5000));
        status = 200;
        body = fullAccount();
        QVERIFY(signIn(nm));
    }
    qInstallMessageHandler(previousHandler);
    QVERIFY(!capturedLog.isEmpty());
    for (const QString& line : capturedLog) {
        QVERIFY2(!line.contains("Sup3r") && !line.contains("Secret"), qPrintable(line));
        QVERIFY2(!line.contains("PRIVATEKEYDATA") && !line.contains("pass="), qPrintable(line));
    }
}

void TestNetworkManager::serverListRefresh()
{
    body = fullAccount();
    NetworkManager nm(300);
    QSignalSpy updated(&nm, &NetworkManager::serverUpdated);
    QVERIFY(signIn(nm));
    QVERIFY(updated.wait(5000)); // the sign-in's ping sweep
    updated.clear();

    // A refresh reads the account elements only: "auth" and "error" are ignored.
    body = document({element("auth", "false"), element("error", "nosub"), vpn({"Bern", "192.0.2.20", "u1"}),
                     userValue("key", "u1", "NEW-KEY")});
    nm.serverListRequest();
    QVERIFY(updated.wait(5000));
    QCOMPARE(updated.first().at(0).value<NetworkManager::ApiError>(), NetworkManager::NoError);
    QCOMPARE(nm.allServers().size(), 1);
    QCOMPARE(nm.allServers().at(0).password, QString("p1"));
    QCOMPARE(nm.getKeyOvpnByUser("u1"), QByteArray("NEW-KEY"));
    QCOMPARE(settings()->value(Keys::CachedServers).toStringList().size(), 1);

    // A failed refresh is reported with its error text and keeps the data.
    QTRY_COMPARE_WITH_TIMEOUT(updated.size(), 2, 5000); // the refresh's ping sweep
    updated.clear();
    status = 503;
    nm.serverListRequest();
    QVERIFY(updated.wait(5000));
    QCOMPARE(updated.first().at(0).value<NetworkManager::ApiError>(), NetworkManager::RequestFailed);
    QVERIFY(!updated.first().at(1).toString().isEmpty());
    QCOMPARE(nm.allServers().size(), 1);
    QCOMPARE(nm.getKeyOvpnByUser("u1"), QByteArray("NEW-KEY"));
}

void TestNetworkManager::updateCheck_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("httpStatus");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("success");
    QTest::newRow("second upgrade complete")
        << document({upgrade("3.7.0", QString()), upgrade("3.8.1", "https://dl.example/k.deb")}) << 200
        << "3.8.1"
        << "https://dl.example/k.deb" << true;
    QTest::newRow("first complete wins") << document({upgrade("3.7.0", "https://dl.example/a.deb"),
                                                      upgrade("3.9.0", "https://dl.example/b.deb")})
                                         << 200 << "3.7.0"
                                         << "https://dl.example/a.deb" << true;
    QTest::newRow("no link is no offer") << document({upgrade("3.7.0", QString())}) << 200 << ""
                                         << "" << true;
    QTest::newRow("no upgrade is no offer") << document({element("auth", "true")}) << 200 << ""
                                            << "" << true;
    QTest::newRow("not xml") << QByteArray("<html><body>Portal") << 200 << ""
                             << "" << false;
    QTest::newRow("failure") << QByteArray() << 500 << ""
                             << "" << false;
}

void TestNetworkManager::updateCheck()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, httpStatus);
    body = reply;
    status = httpStatus;
    NetworkManager nm(300);
    QSignalSpy spy(&nm, &NetworkManager::programUpdate);
    nm.programUpdateRequest();
    QVERIFY(spy.wait(5000));
    QCOMPARE(spy.size(), 1);
    QTEST(spy.first().at(0).toString(), "version");
    QTEST(spy.first().at(1).toString(), "link");
    QTEST(spy.first().at(2).toBool(), "success");
}

void TestNetworkManager::timezone_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("httpStatus");
    QTest::addColumn<QString>("zone");
    QTest::addColumn<bool>("success");
    QTest::newRow("known") << document(
                                  {element("timezone", "Europe/Vienna"), element("timezone", "Asia/Tokyo")})
                           << 200 << "Europe/Vienna" << true;
    QTest::newRow("N/A") << document({element("timezone", "N/A")}) << 200 << "" << false;
    QTest::newRow("missing") << document({}) << 200 << "" << false;
    QTest::newRow("failure") << QByteArray() << 500 << "" << false;
}

void TestNetworkManager::timezone()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, httpStatus);
    body = reply;
    status = httpStatus;
    NetworkManager nm(300);
    QSignalSpy spy(&nm, &NetworkManager::gotIpTimezone);
    nm.ipTimezoneRequest();
    QVERIFY(spy.wait(5000));
    QCOMPARE(spy.size(), 1);
    QTEST(spy.first().at(0).toString(), "zone");
    QTEST(spy.first().at(1).toBool(), "success");
}

void TestNetworkManager::doubleHopTableAndBuyLink()
{
    NetworkManager nm(300);
    body = R"(<data><p p="30">Vienna</p><p p="12">Oslo</p><x p="99">Rome</x></data>)";
    nm.pingDoubleServerRequest();
    QTRY_COMPARE_WITH_TIMEOUT(nm.doubleServerPings().size(), 2, 5000);
    body = R"(<data><p p="45">Vienna</p></data>)";
    nm.pingDoubleServerRequest();
    QTRY_COMPARE_WITH_TIMEOUT(nm.doubleServerPings().value("Vienna"), 45, 5000);
    QCOMPARE(nm.doubleServerPings().value("Oslo"), 12); // kept

    QSignalSpy link(&nm, &NetworkManager::gotBuyLink);
    body = document({element("link", "https://shop.example/buy?x=1")});
    nm.getBuyLinkRequest("u1");
    QVERIFY(link.wait(5000));
    QCOMPARE(link.first().at(0).toString(), QString("https://shop.example/buy?x=1"));

    // No link, or a failure, says nothing at all.
    link.clear();
    body = document({});
    nm.getBuyLinkRequest("u1");
    QTRY_COMPARE_WITH_TIMEOUT(server->requests.size(), 4, 5000);
    QTest::qWait(200);
    QVERIFY(link.isEmpty());
}

void TestNetworkManager::cacheByteForm()
{
    QMap<QString, QByteArray> map{{"a", "1"}, {"bc", QByteArray("")}};
    const QByteArray bytes = NetworkManager::cacheMapToArray(map);
    // Count, then the entries from the greatest login down, big-endian UTF-16.
    const QByteArray expected = QByteArray::fromHex("00000002"
                                                    "00000004"
                                                    "00620063"
                                                    "00000000"
                                                    "00000002"
                                                    "0061"
                                                    "00000001"
                                                    "31");
    QCOMPARE(bytes.toHex(), expected.toHex());
    QCOMPARE(NetworkManager::cacheArrayToMap(bytes), map);
    QCOMPARE(NetworkManager::cacheArrayToMap(bytes.left(bytes.size() - 1)), (QMap<QString, QByteArray>()));
    QCOMPARE(NetworkManager::cacheArrayToMap(QByteArray::fromHex("7fffffff")), (QMap<QString, QByteArray>()));
    QCOMPARE(NetworkManager::cacheArrayToMap(QByteArray()), (QMap<QString, QByteArray>()));
}

void TestNetworkManager::cacheReloadAndBrokenEntries()
{
    body = fullAccount();
    {
        NetworkManager nm(2000);
        QVERIFY(signIn(nm));
    }
    QStringList users = settings()->value(Keys::CachedUsers).toStringList();
    users << "x||pa||ss||2030-01-01T00:00:00" // "||" inside the password: dropped
          << "y||py||not a date"
          << "lonely";
    settings()->setValue(Keys::CachedUsers, users);
    QStringList lines = settings()->value(Keys::CachedServers).toStringList();
    lines << "Short;line;only"
          << "";
    settings()->setValue(Keys::CachedServers, lines);

    NetworkManager nm(2000);
    QCOMPARE(nm.cacheUsers(), QStringList({"u1", "u2", "y"}));
    QCOMPARE(nm.subscription("u1").expiresTime(), QDateTime::fromSecsSinceEpoch(Expiry));
    QVERIFY(!nm.subscription("y").expiresTime().isValid());
    const QVector<ServerInfo> list = nm.allServers();
    QCOMPARE(list.size(), 5); // the short line is a default record, the empty text none
    QCOMPARE(QString(list.at(0)),
             QString("Paris;fr;Paris;192.0.2.10;0;u1;p1;443.1194;;4;8443;2;paris.example"));
    QCOMPARE(list.at(4).name, QString());
    QCOMPARE(nm.getKeyOvpnByUser("u1"), PrivateKey.toUtf8());
    QCOMPARE(nm.getCertifOvpnByUser("u2"), QByteArray("CERT-TWO"));
    QCOMPARE(nm.getConfigOVPNbyServer(QString()), QByteArray("client\r\nremote %1\r\n"));

    // Asking for an unknown login's certificate leaves an empty entry that the
    // next save writes out.
    QCOMPARE(nm.getCertifOvpnByUser("ghost"), QByteArray());
    nm.saveCachedData();
    QVERIFY(NetworkManager::cacheArrayToMap(settings()->value(Keys::CachedCertif).toByteArray())
                .contains("ghost"));
}

void TestNetworkManager::clearCacheForgetsKeysToo()
{
    body = fullAccount();
    NetworkManager nm(2000);
    QVERIFY(signIn(nm));
    nm.clearCache();
    QVERIFY(nm.allServers().isEmpty());
    QVERIFY(nm.cacheUsers().isEmpty());
    QVERIFY(nm.getConfigOVPNbyServer(QString()).isEmpty());
    QVERIFY(nm.getKeyOvpnByUser("u1").isEmpty());
    QVERIFY(nm.getCertifOvpnByUser("u1").isEmpty());
    for (const QString& key : {Keys::CachedConfig, Keys::CachedCertif, Keys::CachedKeys}) {
        QVERIFY(settings()->value(key).toByteArray().isEmpty());
    }
    QVERIFY(settings()->value(Keys::CachedUsers).toStringList().isEmpty());
    QVERIFY(settings()->value(Keys::CachedServers).toStringList().isEmpty());
    // A later save must not bring the private keys back.
    nm.saveCachedData();
    QVERIFY(!NetworkManager::cacheArrayToMap(settings()->value(Keys::CachedKeys).toByteArray())
                 .value("u1")
                 .contains("PRIVATEKEYDATA"));
}

void TestNetworkManager::serversFollowTheChosenLogin()
{
    body = fullAccount();
    NetworkManager nm(2000);
    QVERIFY(signIn(nm));
    QVERIFY(nm.servers().isEmpty()); // no login chosen
    settings()->setValue(Keys::VpnLogin, "u2");
    const QVector<ServerInfo> mine = nm.servers();
    QCOMPARE(mine.size(), 2);
    QCOMPARE(mine.at(0).name, QString("Rome"));
    QCOMPARE(mine.at(1).name, QString("Kyiv"));
    settings()->setValue(Keys::VpnLogin, "u3");
    QVERIFY(nm.servers().isEmpty());
}

void TestNetworkManager::pingResultsReachTheListAsMeasuredToTheEntryHop()
{
    server->handler = [](const TestRequest& r) {
        if (r.path.endsWith("/upd/double.xml")) {
            return TestResponse{200, R"(<data><p p="30">Vienna-2</p></data>)", false};
        }
        // The same locations under two logins, as multi-login accounts have them.
        return TestResponse{
            200,
            document({element("auth", "true"), file("u1", "p1", Expiry), file("u2", "p2", Expiry),
                      vpn({"Vienna", "192.0.2.21", "u1"}),
                      vpn({"Vienna-2", "192.0.2.22", "u1", "443", "1194", "443", "2"}),
                      vpn({"Quiet", "203.0.113.5", "u1"}), vpn({"Vienna", "192.0.2.21", "u2"}),
                      vpn({"Vienna-2", "192.0.2.22", "u2", "443", "1194", "443", "2"})}),
            false};
    };
    NetworkManager nm(2000);
    nm.pingDoubleServerRequest();
    QTRY_COMPARE_WITH_TIMEOUT(nm.doubleServerPings().value("Vienna-2"), 30, 5000);
    QSignalSpy updated(&nm, &NetworkManager::serverUpdated);
    QVERIFY(signIn(nm));
    QVERIFY(updated.wait(10000));
    const QVector<ServerInfo> list = nm.allServers();
    QCOMPARE(list.size(), 5);
    QCOMPARE(list.at(0).ping, 21);
    // The table's extra time is not added: the figure is the same whether or
    // not the table came first.
    QCOMPARE(list.at(1).ping, 22);
    QCOMPARE(list.at(2).ping, 0); // no answer
    QCOMPARE(list.at(3).ping, 21);
    QCOMPARE(list.at(4).ping, 22);
}

QTEST_GUILESS_MAIN(TestNetworkManager)
#include "tst_networkmanager.moc"
