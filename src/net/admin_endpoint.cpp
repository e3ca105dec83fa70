/*
 * Wires the socket, the receiving thread, the inbox and the sender into one endpoint. Arrivals go
 * from the receiving thread into the inbox, and when the inbox reports true a queued handOver is
 * posted to the endpoint's thread. handOver passes one slice to the batch handler and posts itself
 * again while more is left. Sending binds first, so receiving has started before anything goes
 * out.
 */
#include "net/admin_endpoint.h"

#include "net/system_interfaces.h"

#include <QLoggingCategory>
#include <chrono>
#include <mutex>

namespace vistrel {

namespace {

// QT_LOGGING_RULES="vistrel.net.info=true" shows what the endpoint got from the system.
Q_LOGGING_CATEGORY(lcEndpoint, "vistrel.net", QtWarningMsg)

void logReceiveBufferOnce(int bytes) {
    // call_once logs the buffer size a single time per process, however many endpoints bind.
    static std::once_flag logged;
    std::call_once(logged, [bytes] {
        qCInfo(lcEndpoint, "UDP port 13364: receive buffer of %d bytes (asked for %d)", bytes,
               net::AdminSocket::kWantedReceiveBufferBytes);
    });
}

} // namespace

// With no reader given, the sender reads the system's interfaces. The sender and the inbox share
// the same interface table, camera routes and traffic counts.
AdminEndpoint::AdminEndpoint(QObject* parent, net::RoutedSender::InterfaceReader interfaces)
    : QObject(parent),
      sender_(socket_, interfaces ? std::move(interfaces) : net::readNetworkInterfaces, interfaces_,
              routes_, traffic_),
      inbox_(interfaces_, routes_, traffic_),
      receiving_(
          [this](std::span<const net::Arrival> arrivals) {
              // This lambda runs on the receiving thread, so it touches only the inbox and leaves
              // the handler call to the queued handOver.
              if (inbox_.deliver(arrivals)) {
                  QMetaObject::invokeMethod(this, &AdminEndpoint::handOver, Qt::QueuedConnection);
              }
          },
          [this] { inbox_.countTooLong(); }) {}

AdminEndpoint::~AdminEndpoint() {
    receiving_.stop();
}

void AdminEndpoint::restrictToInterfaces(std::vector<std::string> names) {
    interfaces_.restrictTo(std::move(names));
}

bool AdminEndpoint::bind() {
    if (isBound()) {
        return true;
    }
    // When this fails, errorString() reports the socket's error text, because threadError_ is set
    // only when the thread fails to start.
    if (!socket_.open()) {
        return false;
    }
    logReceiveBufferOnce(socket_.receiveBufferBytes());
    if (!receiving_.start(socket_.descriptor())) {
        threadError_ = QStringLiteral("cannot start receiving");
        return false;
    }
    return true;
}

QString AdminEndpoint::errorString() const {
    return threadError_.isEmpty() ? QString::fromLocal8Bit(socket_.errorText().c_str())
                                  : threadError_;
}

void AdminEndpoint::SendDatagram(Bytes datagram) {
    if (bind()) {
        sender_.SendDatagram(datagram);
    }
}

void AdminEndpoint::handOver() {
    const auto started = std::chrono::steady_clock::now();
    // The slice size comes from slicing_, which adapts from the count and the time recorded below
    // for each turn.
    net::ReplyInbox::Slice slice = inbox_.take(slicing_.next());
    const std::size_t taken = slice.replies.size();
    if (batchHandler_ && taken > 0) {
        batchHandler_(std::move(slice.replies));
    }
    slicing_.record(taken, std::chrono::steady_clock::now() - started);
    if (slice.more) {
        // The rest in the next turn, after the window has painted and handled its input.
        QMetaObject::invokeMethod(this, &AdminEndpoint::handOver, Qt::QueuedConnection);
    }
}

std::shared_ptr<const net::InterfaceTable> AdminEndpoint::searchedInterfaces() const {
    return interfaces_.current();
}

net::TrafficByRoute AdminEndpoint::traffic() const {
    return traffic_.byRoute(*interfaces_.current());
}

} // namespace vistrel
