// Times the account data path with 5,000 servers: reading and caching a
// sign-in reply (from the moment its body has arrived to the auth signal;
// target < 150 ms and < 30 MiB extra memory), and loading that cache when the
// client starts (target < 100 ms). The reply comes from a local HTTPS server
// over loopback; the ping sweeps the account data starts run a stand-in ping
// that sends nothing.
#include "apireply.h"
#include "getmanager.h"
#include "httpsserver.h"
#include "localsettings.h"
#include "networkmanager.h"
#include "pingmanager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>

using namespace ApiReply;

namespace {

constexpr int kServers = 5000;
constexpr int kRuns = 5;

long statusKiB(const char* field)
{
    QFile file("/proc/self/status");
    if (!file.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith(field)) {
            return line.mid(static_cast<int>(qstrlen(field))).trimmed().split(' ').value(0).toLong();
        }
    }
    return -1;
}

void resetPeakRss()
{
    QFile file("/proc/self/clear_refs");
    if (file.open(QIODevice::WriteOnly)) {
        file.write("5");
    }
}

QByteArray bigReply()
{
    QStringList children{element("ver", "true"), element("auth", "true"),
                         element("config", QString("client\r\n") + QString(4000, 'c'))};
    for (const QString& login : QStringList{"kv1", "kv2"}) {
        children << file(login, "password-" + login, 1893456000)
                 << userValue("cert", login, "-----BEGIN CERTIFICATE-----\n" + QString(1500, 'C'))
                 << userValue("key", login, "-----BEGIN PRIVATE KEY-----\n" + QString(1700, 'K'));
    }
    for (int i = 0; i < kServers; ++i) {
        Vpn v;
        v.name = QString("Location %1").arg(i, 4, 10, QChar('0'));
        v.ip = QString("192.0.2.%1").arg(i % 250 + 1);
        v.user = i % 2 ? "kv2" : "kv1";
        v.tcp = "443,1194";
        v.group = i % 10 == 0 ? "2" : "1";
        children << vpn(v);
    }
    return document(children);
}

// CPU time of the calling thread: on a busy machine the wall clock also counts
// the time other processes held the cores.
double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

QByteArray loadAverage()
{
    QFile file("/proc/loadavg");
    return file.open(QIODevice::ReadOnly) ? file.readAll().split(' ').value(0) : QByteArray("?");
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName("VKMT");
    QCoreApplication::setApplicationName("Kestrova");
    QTemporaryDir configDir;
    TestPki pki;
    if (!configDir.isValid() || !pki.create()) {
        std::fprintf(stderr, "cannot prepare the temporary folders\n");
        return 2;
    }
    qputenv("XDG_CONFIG_HOME", configDir.path().toLocal8Bit());
    qputenv("KESTROVA_CA_FILE", pki.caFile().toLocal8Bit());
    qputenv("PATH", QByteArray(KESTROVA_FAKE_PING_DIR) + ":" + qgetenv("PATH"));

    const QByteArray body = bigReply();
    HttpsServer server(pki.certFile(), pki.keyFile());
    if (!server.start()) {
        return 2;
    }
    server.handler = [&body](const TestRequest&) { return TestResponse{200, body, false}; };
    qputenv("KESTROVA_API_URL", server.baseUrl().toString().toLatin1());

    std::vector<double> parseMs;
    std::vector<double> parseCpuMs;
    long extraKiB = 0;
    {
        NetworkManager nm(20000);
        GetManager* signInChannel = nm.findChildren<GetManager*>().value(0);
        QElapsedTimer timer;
        double cpuStart = 0;
        long rssBefore = 0;
        // Connected before the manager's own handler, so it runs first.
        QObject::connect(signInChannel, &GetManager::finished, [&] {
            rssBefore = statusKiB("VmRSS:");
            resetPeakRss();
            cpuStart = threadCpuMs();
            timer.start();
        });
        for (int run = 0; run < kRuns; ++run) {
            QSignalSpy spy(&nm, &NetworkManager::auth);
            nm.authRequest("bench", "bench-pass");
            if (!spy.wait(30000) ||
                spy.first().at(0).value<NetworkManager::ApiError>() != NetworkManager::NoError) {
                std::fprintf(stderr, "sign-in failed\n");
                return 2;
            }
            parseMs.push_back(timer.nsecsElapsed() / 1e6);
            parseCpuMs.push_back(threadCpuMs() - cpuStart);
            if (run == 0) {
                extraKiB = statusKiB("VmHWM:") - rssBefore;
            }
            // Let the sweep the reply started begin, then end it before the next run.
            QCoreApplication::processEvents();
            nm.pingManager()->stopPing();
        }
        if (nm.allServers().size() != kServers) {
            std::fprintf(stderr, "expected %d servers, got %d\n", kServers, nm.allServers().size());
            return 2;
        }
        LocalSettings::instance()->setValue(Keys::RememberUser, true);
    }
    QElapsedTimer flush;
    flush.start();
    LocalSettings::releaseInstance(); // writes the store to disk
    const double flushMs = flush.nsecsElapsed() / 1e6;

    std::vector<double> loadMs;
    std::vector<double> loadCpuMs;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        const double cpuStart = threadCpuMs();
        timer.start();
        auto* nm = new NetworkManager();
        loadMs.push_back(timer.nsecsElapsed() / 1e6);
        loadCpuMs.push_back(threadCpuMs() - cpuStart);
        if (nm->allServers().size() != kServers || nm->cacheUsers().size() != 2) {
            std::fprintf(stderr, "cache reload lost data\n");
            return 2;
        }
        nm->pingManager()->stopPing();
        delete nm;
        LocalSettings::releaseInstance(); // the next start reads the file afresh
    }

    const double parse = median(parseMs);
    const double worstParse = *std::max_element(parseMs.begin(), parseMs.end());
    const double load = median(loadMs);
    const double mib = extraKiB / 1024.0;
    const bool ok = parse < 150.0 && mib < 30.0 && load < 100.0;
    std::printf("sign-in reply, %d servers (%d KiB of XML): parse and cache %.1f ms median, %.1f ms worst, "
                "%.1f ms of CPU (target < 150 ms) %s\n",
                kServers, body.size() / 1024, parse, worstParse, median(parseCpuMs),
                parse < 150.0 ? "ok" : "OVER");
    std::printf("sign-in reply, %d servers: extra memory %.1f MiB (target < 30 MiB) %s\n", kServers, mib,
                mib < 30.0 ? "ok" : "OVER");
    std::printf("cache load at start, %d servers: %.1f ms median, %.1f ms of CPU (target < 100 ms) %s\n",
                kServers, load, median(loadCpuMs), load < 100.0 ? "ok" : "OVER");
    std::printf("(machine load average: %s)\n", loadAverage().constData());
    std::printf("settings store written to disk: %.1f ms (not a target)\n", flushMs);
    return ok ? 0 : 1;
}
