/*
 * Makes an IPv4 address one of this host's. When no interface already holds it, adoptAddress takes
 * the first non-loopback interface whose IPv4 network contains it and runs the system's ip tool to
 * add it there with that network's prefix length; failures are reported through `error`.
 */
#include "camsim/address_adoption.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QProcess>

namespace vistrel::camsim {

namespace {

// Each ip run gets five seconds; a run still going after that counts as a failure.
constexpr int kToolMilliseconds = 5000;

QHostAddress hostAddressOf(const Ipv4Address& ip) {
    return QHostAddress(static_cast<quint32>(ip[0]) << 24 | static_cast<quint32>(ip[1]) << 16 |
                        static_cast<quint32>(ip[2]) << 8 | static_cast<quint32>(ip[3]));
}

bool addToInterface(const QHostAddress& address, int prefixLength, const QString& interface,
                    std::string& error) {
    QProcess ip;
    ip.start(QStringLiteral("ip"),
             {QStringLiteral("addr"), QStringLiteral("add"),
              address.toString() + QLatin1Char('/') + QString::number(prefixLength),
              QStringLiteral("dev"), interface});
    // A timeout, a crash or a nonzero exit all fail; the error joins the tool's trimmed stderr
    // with QProcess's own error text.
    if (!ip.waitForFinished(kToolMilliseconds) || ip.exitStatus() != QProcess::NormalExit ||
        ip.exitCode() != 0) {
        error = "ip addr add failed: " + ip.readAllStandardError().trimmed().toStdString() +
                ip.errorString().toStdString();
        return false;
    }
    return true;
}

} // namespace

bool adoptAddress(const Ipv4Address& ip, std::string& error) {
    const QHostAddress address = hostAddressOf(ip);
    // An address already on any interface, loopback included, needs no change and counts as
    // success.
    if (QNetworkInterface::allAddresses().contains(address)) {
        return true;
    }
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        if (interface.flags().testFlag(QNetworkInterface::IsLoopBack)) {
            continue;
        }
        for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol &&
                address.isInSubnet(entry.ip(), entry.prefixLength())) {
                return addToInterface(address, entry.prefixLength(), interface.name(), error);
            }
        }
    }
    error = "no network of this host holds " + formatDottedDecimal(ip);
    return false;
}

} // namespace vistrel::camsim
