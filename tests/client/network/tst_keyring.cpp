// The secret store and the account cache against a real GNOME Keyring on a
// private session bus (tests/client/with_keyring.sh): where secrets land, the
// move of an older settings file, sign-out, and the settings file where no
// keyring answers.
#include "keyringprobe.h"
#include "localsettings.h"
#include "networkmanager.h"
#include "secretstore.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <sys/stat.h>

namespace {

const QString AccountPassword = QStringLiteral("acc0unt-Pass");
const QString VpnPassword = QStringLiteral("vpn-Pass-7");
const QByteArray VpnKey = "-----BEGIN PRIVATE KEY-----\nKEYMATERIAL7\n";

// A new start of the client: both stores read everything afresh.
void restart()
{
    SecretStore::releaseInstance();
    LocalSettings::releaseInstance();
}

QString settingsFile()
{
    return QSettings().fileName();
}

QByteArray fileText()
{
    LocalSettings::instance()->sync();
    QFile file(settingsFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Changes with every rewrite of the settings file (it is replaced, not edited).
ino_t fileIdentity()
{
    struct stat st
    {
    };
    return ::stat(QFile::encodeName(settingsFile()).constData(), &st) == 0 ? st.st_ino : 0;
}

bool fileHoldsAnySecret()
{
    const QByteArray text = fileText();
    return text.contains(AccountPassword.toUtf8()) || text.contains(VpnPassword.toUtf8()) ||
           text.contains("KEYMATERIAL7");
}

bool fileHoldsEverySecret()
{
    const QByteArray text = fileText();
    return text.contains(AccountPassword.toUtf8()) && text.contains(VpnPassword.toUtf8()) &&
           text.contains("KEYMATERIAL7");
}

// The user locks the keyring (a screen lock does it, too).
bool lockKeyring()
{
    return QProcess::execute("dbus-send", {"--session", "--print-reply", "--dest=org.freedesktop.secrets",
                                           "/org/freedesktop/secrets", "org.freedesktop.Secret.Service.Lock",
                                           "array:objpath:/org/freedesktop/secrets/collection/login"}) == 0;
}

// The settings file of the previous version, with every secret in it.
void writeOlderSettingsFile()
{
    restart();
    QFile::remove(settingsFile());
    QSettings old;
    old.setValue(Keys::RememberUser, true);
    old.setValue(Keys::Login, "bob");
    old.setValue(Keys::Passwd, AccountPassword);
    old.setValue(Keys::VpnLogin, "kv7");
    old.setValue(Keys::CachedUsers, QStringList{"kv7||" + VpnPassword + "||2030-01-01T00:00:00"});
    ServerInfo oslo;
    oslo.name = oslo.label = "Oslo";
    oslo.flag = "no";
    oslo.ip = "192.0.2.11";
    oslo.user = "kv7";
    oslo.password = VpnPassword;
    oslo.tcpPorts = QStringList{"443"};
    old.setValue(Keys::CachedServers, QStringList{QString(oslo)});
    old.setValue(Keys::CachedCertif, NetworkManager::cacheMapToArray({{"kv7", "cert-seven"}}));
    old.setValue(Keys::CachedKeys, NetworkManager::cacheMapToArray({{"kv7", VpnKey}}));
    old.setValue(Keys::CachedConfig, QByteArray("client\r\n"));
}

bool cacheComplete(NetworkManager& nm)
{
    return nm.subscription("kv7").password() == VpnPassword && nm.getKeyOvpnByUser("kv7") == VpnKey &&
           nm.servers().value(0).password == VpnPassword && nm.getCertifOvpnByUser("kv7") == "cert-seven";
}

} // namespace

class TestKeyring : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void olderSettingsFileMovesIntoTheKeyring();
    void signOutRemovesTheSecretsEverywhere();
    void withoutSessionBusTheFileHoldsThemAtOnce();
    // Leaves the keyring locked: the last case.
    void refusedMoveLosesNothing();
};

void TestKeyring::initTestCase()
{
    QVERIFY2(!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"), "run through with_keyring.sh");
    QCoreApplication::setOrganizationName("VKMT");
    QCoreApplication::setApplicationName("Kestrova");
    qputenv("PATH", QByteArray(KESTROVA_FAKE_PING_DIR) + ":" + qgetenv("PATH"));
}

void TestKeyring::olderSettingsFileMovesIntoTheKeyring()
{
    writeOlderSettingsFile();
    auto nm = std::make_unique<NetworkManager>(2000);
    // Until the keyring answers, no server is offered: it would lack its
    // password and key.
    QVERIFY(!SecretStore::instance()->isLoaded());
    QVERIFY(nm->servers().isEmpty());
    QSignalSpy offered(nm.get(), &NetworkManager::serverUpdated);
    QTRY_VERIFY(SecretStore::instance()->isLoaded());
    QVERIFY(!offered.isEmpty());
    QVERIFY(cacheComplete(*nm));
    QTRY_VERIFY_WITH_TIMEOUT(!fileHoldsAnySecret(), 10000);
    QVERIFY(cacheComplete(*nm));
    QCOMPARE(SecretStore::instance()->accountPassword(), AccountPassword);
    const QByteArray text = fileText();
    QVERIFY(text.contains("Oslo"));
    QVERIFY(text.contains("kv7"));
    QVERIFY(text.contains("cert-seven"));

    nm.reset();
    restart();
    nm = std::make_unique<NetworkManager>(2000);
    QTRY_VERIFY(cacheComplete(*nm));
    QCOMPARE(SecretStore::instance()->accountPassword(), AccountPassword);
    QVERIFY(!fileHoldsAnySecret());
}

void TestKeyring::signOutRemovesTheSecretsEverywhere()
{
    writeOlderSettingsFile();
    auto nm = std::make_unique<NetworkManager>(2000);
    QTRY_VERIFY_WITH_TIMEOUT(!fileHoldsAnySecret(), 10000);
    QCOMPARE(keyringItem(), QKeychain::NoError);

    nm->clearCache();
    QTRY_COMPARE(keyringItem(), QKeychain::EntryNotFound);
    QVERIFY(!fileHoldsAnySecret());
    QVERIFY(SecretStore::instance()->accountPassword().isEmpty());
}

void TestKeyring::withoutSessionBusTheFileHoldsThemAtOnce()
{
    const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    QTemporaryDir noBus;
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("XDG_RUNTIME_DIR", noBus.path().toLocal8Bit());
    writeOlderSettingsFile();
    const ino_t written = fileIdentity();
    {
        NetworkManager nm(2000);
        // Known before the constructor returned: nothing waited on D-Bus.
        SecretStore* store = SecretStore::instance();
        QVERIFY(store->isLoaded());
        QVERIFY(store->isFallback());
        QVERIFY(cacheComplete(nm));
        QCOMPARE(store->accountPassword(), AccountPassword);
        // Reading them wrote nothing back: every command-line connect starts
        // a program that passes here on its way to the tunnel.
        LocalSettings::instance()->sync();
        QCOMPARE(fileIdentity(), written);

        store->setAccount("bob", "n3w-Pass");
        QCOMPARE(store->accountPassword(), QString("n3w-Pass"));
        QVERIFY(fileText().contains("n3w-Pass"));
        QCOMPARE(QFile::permissions(settingsFile()) & (QFile::ReadGroup | QFile::ReadOther),
                 QFile::Permissions());

        nm.clearCache();
        QVERIFY(!fileText().contains("n3w-Pass"));
        QVERIFY(!fileHoldsAnySecret());
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
    qputenv("XDG_RUNTIME_DIR", runtime);
    restart();
}

void TestKeyring::refusedMoveLosesNothing()
{
    writeOlderSettingsFile();
    SecretStore* store = SecretStore::instance();
    bool locked = false;
    // Between the keyring's first answer and the move.
    connect(store, &SecretStore::loaded, this, [&locked] { locked = lockKeyring(); });
    QSignalSpy fellBack(store, &SecretStore::fellBackToFile);
    auto nm = std::make_unique<NetworkManager>(2000);
    QTRY_VERIFY_WITH_TIMEOUT(!fellBack.isEmpty(), 20000);
    QVERIFY(locked);
    QCOMPARE(store->place(), SecretStore::Place::File);
    QVERIFY(store->isFallback());
    QVERIFY(cacheComplete(*nm));
    QVERIFY(fileHoldsEverySecret());

    // The next start, with the keyring still locked, has them all.
    nm.reset();
    restart();
    nm = std::make_unique<NetworkManager>(2000);
    // The locked keyring finds nothing; the copy in the file is kept until it refuses it.
    QTRY_VERIFY_WITH_TIMEOUT(SecretStore::instance()->isFallback(), 20000);
    QTRY_VERIFY(cacheComplete(*nm));
    QCOMPARE(SecretStore::instance()->accountPassword(), AccountPassword);
    QVERIFY(fileHoldsEverySecret());
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TestKeyring test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_keyring.moc"
