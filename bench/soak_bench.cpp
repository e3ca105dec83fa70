// Ten minutes of the window under a mixed flood and a hostile camera (the first argument gives
// the seconds, the second the flood's datagrams per second). The flood: real discovery replies
// of 20,000 distinct cameras, repeated, reply-shaped datagrams and random bytes. Meanwhile the
// preview of a camera whose web server never gives a picture is opened and closed again and
// again, and every minute a search empties the camera list. Prints the resident size at the start,
// at its peak and at the end, the longest GUI stall and the time Stop/close of the preview took,
// each against its target. Runs inside the private network namespace of scripts/netns, on the
// offscreen platform.
//
// With --hostile-lan first (two minutes unless told otherwise): a host that invents a camera in
// every datagram, with names of markup and escape sequences, floods the window while it sits
// idle after one search and a real camera keeps answering; the preview meanwhile opens and
// closes on a camera whose stream carries JPEG bombs (a progressive picture whose last scan
// repeats thousands of times, and an 8192 x 8192 progressive frame). Prints the window's peak
// resident size, the longest GUI stall, the cameras listed and the replies not listed, and the
// time Stop/close of the preview took.

#include "camhttp/windows/form_preview.h"
#include "datagram_flood.h"
#include "hostile_camera.h"
#include "hostile_lan_flood.h"
#include "jpeg_bombs.h"
#include "picture_bomb_camera.h"
#include "resident_size.h"
#include "shell/main_window.h"
#include "support/private_network.h"
#include "target_verdict.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace vistrel;

constexpr int kCameras = 20000;
constexpr int kDefaultSeconds = 600;
constexpr int kDefaultRate = 20000;
constexpr double kCloseTargetMs = 100;
constexpr std::size_t kStallsShown = 5;
// The end may lie this far above the first minute's peak: allocator pages, caches warming.
constexpr double kGrowthMarginMb = 4;
constexpr int kReferenceSeconds = 60;
constexpr int kMemorySampleMs = 250;
constexpr int kSearchEverySeconds = 60;
constexpr char kHostileAddress[] = "127.0.0.3";
constexpr std::uint16_t kHostilePort = 8093;
// How long each opening of the preview lasts: within the first connection's wait, across the
// pause before the next connection, and across several connections.
constexpr int kHoldsMs[] = {150, 700, 1600, 3400, 6200};
constexpr int kReopenGapMs = 100;

// The hostile LAN: its camera of JPEG bombs, and how the window's memory is judged.
constexpr int kHostileLanDefaultSeconds = 120;
constexpr char kBombAddress[] = "127.0.0.4";
constexpr std::uint16_t kBombPort = 8094;
constexpr int kManyScanSide = 4096;
constexpr int kManyScanRepeats = 2000;
constexpr int kOversizedSide = 8192;
constexpr double kHostileLanMemoryTargetMb = 100;

struct Arguments {
    bool hostileLan = false;
    int seconds = kDefaultSeconds;
    int rate = kDefaultRate;
};

std::optional<Arguments> argumentsOf(int argc, char* argv[]) {
    Arguments arguments;
    int first = 1;
    if (argc > 1 && std::strcmp(argv[1], "--hostile-lan") == 0) {
        arguments.hostileLan = true;
        arguments.seconds = kHostileLanDefaultSeconds;
        first = 2;
    }
    int* const values[] = {&arguments.seconds, &arguments.rate};
    for (int i = first; i < argc; ++i) {
        char* end = nullptr;
        const long value = std::strtol(argv[i], &end, 10);
        if (i - first > 1 || end == argv[i] || *end != '\0' || value < 10 || value > 1000000) {
            std::fprintf(stderr,
                         "usage: %s [--hostile-lan] [SECONDS [DATAGRAMS_PER_SECOND]]   (defaults "
                         "%d or, with --hostile-lan, %d; %d)\n",
                         argv[0], kDefaultSeconds, kHostileLanDefaultSeconds, kDefaultRate);
            return std::nullopt;
        }
        *values[i - first] = static_cast<int>(value);
    }
    return arguments;
}

// A heartbeat on the GUI thread every millisecond: a gap between two beats is a time the
// thread was held up. The thread's own CPU time within the gap tells how much of it the
// thread computed; the rest it waited for a core, on a machine other work shares. Keeps the
// gaps above the target, with when they ended.
class StallWatch {
public:
    struct Stall {
        double ms;
        double busyMs; // the GUI thread's CPU time within the gap
        double atSeconds;
    };

    void start() {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] { beat(); });
        clock_.start();
        lastCpu_ = threadCpuNs();
        timer_.start();
    }
    double longestMs() const { return longest_ / 1e6; }
    double longestBusyMs() const { return longestBusy_ / 1e6; }
    // The stalls above the target, longest first.
    std::vector<Stall> stalls() const {
        std::vector<Stall> sorted = stalls_;
        std::sort(sorted.begin(), sorted.end(),
                  [](const Stall& a, const Stall& b) { return a.ms > b.ms; });
        return sorted;
    }

private:
    static qint64 threadCpuNs() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return qint64{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
    }

    void beat() {
        const qint64 now = clock_.nsecsElapsed();
        const qint64 cpu = threadCpuNs();
        const qint64 gap = now - last_;
        const qint64 busy = cpu - lastCpu_;
        longest_ = std::max(longest_, gap);
        longestBusy_ = std::max(longestBusy_, busy);
        if (gap > bench::kStallTargetMs * 1e6) {
            stalls_.push_back({gap / 1e6, busy / 1e6, now / 1e9});
        }
        last_ = now;
        lastCpu_ = cpu;
    }

    QTimer timer_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
    qint64 lastCpu_ = 0;
    qint64 longest_ = 0;
    qint64 longestBusy_ = 0;
    std::vector<Stall> stalls_;
};

// The process's resident size over the run.
struct MemoryWatch {
    double startMb = 0;
    double referencePeakMb = 0; // the peak within the reference time
    double peakMb = 0;
    double peakAtSeconds = 0;
    double lastMb = 0;

    void sample(double seconds, double referenceSeconds) {
        lastMb = bench::residentMb(getpid());
        if (seconds <= referenceSeconds) {
            referencePeakMb = std::max(referencePeakMb, lastMb);
        }
        if (lastMb > peakMb) {
            peakMb = lastMb;
            peakAtSeconds = seconds;
        }
    }
};

// Opens the preview of a hostile camera, holds it open for a while, closes it and times the
// close, over and over.
class PreviewCycles {
public:
    PreviewCycles(TMainForm& form, const char* address, std::uint16_t port)
        : form_(form), address_(address), port_(port) {}

    void start() { open(); }
    void finish() {
        stopped_ = true;
        if (form_.previewWindow().isVisible()) {
            closeTimed();
        }
    }
    const std::vector<double>& closeMs() const { return closeMs_; }
    int stillViewing() const { return stillViewing_; }

private:
    void open() {
        if (stopped_) {
            return;
        }
        // The stream target comes from the selected camera's record, as after a login.
        form_.configuration().camera.ipTextNoBlanks = address_;
        form_.configuration().camera.webPort = port_;
        form_.previewWindow().Open_Preview(form_);
        const int hold = kHoldsMs[opened_++ % std::size(kHoldsMs)];
        QTimer::singleShot(hold, [this] {
            if (!stopped_) {
                closeTimed();
                QTimer::singleShot(kReopenGapMs, [this] { open(); });
            }
        });
    }
    void closeTimed() {
        QElapsedTimer took;
        took.start();
        form_.previewWindow().close();
        closeMs_.push_back(took.nsecsElapsed() / 1e6);
        stillViewing_ += form_.previewWindow().viewing() ? 1 : 0;
    }

    TMainForm& form_;
    const char* address_;
    std::uint16_t port_;
    bool stopped_ = false;
    std::size_t opened_ = 0;
    std::vector<double> closeMs_;
    int stillViewing_ = 0;
};

double percentile(std::vector<double> values, double share) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(share * double(values.size() - 1))];
}

// The window after start-up, past the busy first second.
void startWindow(TMainForm& form) {
    form.Form_OnCreate();
    form.show();
    form.GetDhcp_TimerTimer();
    QApplication::processEvents();
}

int runMixedFlood(const Arguments& arguments) {
    bench::HostileCamera hostile(kHostileAddress, kHostilePort);
    if (!hostile.listening()) {
        std::perror("hostile camera");
        return 1;
    }
    TMainForm form;
    startWindow(form);

    const int seconds = arguments.seconds;
    // The first minute, or the first half of a run shorter than two minutes.
    const double referenceSeconds = std::min(kReferenceSeconds, seconds / 2);
    MemoryWatch memory;
    memory.sample(0, referenceSeconds);
    memory.startMb = memory.lastMb;

    QElapsedTimer clock;
    clock.start();
    StallWatch stalls;
    stalls.start();
    PreviewCycles previews(form, kHostileAddress, kHostilePort);
    std::optional<bench::DatagramFlood> flood;
    flood.emplace(kCameras, arguments.rate);
    previews.start();

    QTimer memorySamples;
    QObject::connect(&memorySamples, &QTimer::timeout,
                     [&] { memory.sample(clock.elapsed() / 1e3, referenceSeconds); });
    memorySamples.start(kMemorySampleMs);
    // A user searches again now and then: the list empties and fills again.
    QTimer searches;
    QObject::connect(&searches, &QTimer::timeout, [&] {
        if (clock.elapsed() < (seconds - 10) * 1000LL) {
            form.Image_Search_CameraClick();
        }
    });
    searches.start(kSearchEverySeconds * 1000);
    QTimer::singleShot(seconds * 1000, [&] {
        memory.sample(clock.elapsed() / 1e3, referenceSeconds);
        QApplication::quit();
    });
    QApplication::exec();

    const double floodSeconds = clock.elapsed() / 1e3;
    const bench::FloodCounts sent = flood->counts();
    flood.reset();
    previews.finish();
    const std::optional<long long> drops = bench::adminPortDrops();
    const std::vector<double>& closeMs = previews.closeMs();
    const double longestCloseMs = closeMs.empty() ? 0 : percentile(closeMs, 1);

    std::printf("soak of %d s, %d cameras; flood of %.0f datagrams/s: %lld sent (%lld replies, "
                "%lld reply-shaped, %lld random, %lld refused), %s dropped by the kernel at the "
                "finder's socket\n",
                seconds, kCameras, sent.total() / floodSeconds, sent.total(), sent.replies,
                sent.replyShaped, sent.random, sent.failed,
                drops ? std::to_string(*drops).c_str() : "(not known)");
    std::printf("  listed at the end: %d cameras\n", form.cameraList().rowCount());
    std::printf("  resident size: start %.1f MiB, peak of the first %.0f s %.1f MiB, peak %.1f "
                "MiB (at %.0f s), end %.1f MiB\n",
                memory.startMb, referenceSeconds, memory.referencePeakMb, memory.peakMb,
                memory.peakAtSeconds, memory.lastMb);
    const std::vector<StallWatch::Stall> longStalls = stalls.stalls();
    std::printf("  longest GUI stall %.1f ms; longest the GUI thread computed in one stall %.1f "
                "ms; stalls above %.0f ms: %zu",
                stalls.longestMs(), stalls.longestBusyMs(), bench::kStallTargetMs,
                longStalls.size());
    for (std::size_t i = 0; i < longStalls.size() && i < kStallsShown; ++i) {
        std::printf("%s%.1f ms at %.1f s (%.1f ms computed)", i == 0 ? " (" : ", ",
                    longStalls[i].ms, longStalls[i].atSeconds, longStalls[i].busyMs);
    }
    std::printf("%s\n", longStalls.empty() ? "" : ")");
    std::printf("  hostile camera: %zu preview openings over %ld connections; Stop/close median "
                "%.2f ms, longest %.2f ms; still viewing after close: %d\n",
                closeMs.size(), hostile.connections(), percentile(closeMs, 0.5), longestCloseMs,
                previews.stillViewing());
    const bool memoryMet = memory.lastMb <= memory.referencePeakMb + kGrowthMarginMb;
    const bool closeMet =
        !closeMs.empty() && longestCloseMs <= kCloseTargetMs && previews.stillViewing() == 0;
    std::printf("  targets: end within %.0f MiB of the first %.0f s's peak %s; no GUI stall above "
                "%.0f ms %s; Stop/close within %.0f ms %s\n",
                kGrowthMarginMb, referenceSeconds, bench::verdict(memoryMet), bench::kStallTargetMs,
                bench::verdict(stalls.longestMs() <= bench::kStallTargetMs), kCloseTargetMs,
                bench::verdict(closeMet));
    return 0;
}

// The hostile LAN of the file's comment. The window searches once at start-up and then sits
// idle, as a user who left it open would, while the flood goes on.
int runHostileLan(const Arguments& arguments) {
    std::printf("encoding the JPEG bombs...\n");
    std::fflush(stdout);
    bench::PictureBombCamera bombs(
        kBombAddress, kBombPort,
        {bench::manyScanProgressivePicture(kManyScanSide, kManyScanRepeats),
         bench::oversizedProgressivePicture(kOversizedSide)});
    if (!bombs.listening()) {
        std::perror("camera of JPEG bombs");
        return 1;
    }
    TMainForm form;
    startWindow(form);
    const int seconds = arguments.seconds;
    MemoryWatch memory;
    memory.sample(0, seconds);
    memory.startMb = memory.lastMb;

    QElapsedTimer clock;
    clock.start();
    StallWatch stalls;
    stalls.start();
    std::optional<bench::HostileLanFlood> flood;
    flood.emplace(arguments.rate);
    PreviewCycles previews(form, kBombAddress, kBombPort);
    previews.start();
    QTimer memorySamples;
    QObject::connect(&memorySamples, &QTimer::timeout,
                     [&] { memory.sample(clock.elapsed() / 1e3, seconds); });
    memorySamples.start(kMemorySampleMs);
    QTimer::singleShot(seconds * 1000, [&] {
        memory.sample(clock.elapsed() / 1e3, seconds);
        QApplication::quit();
    });
    QApplication::exec();

    const double floodSeconds = clock.elapsed() / 1e3;
    const long long invented = flood->invented();
    const long long refused = flood->failed();
    flood.reset();
    previews.finish();
    const std::optional<long long> drops = bench::adminPortDrops();
    const std::vector<double>& closeMs = previews.closeMs();
    const double longestCloseMs = closeMs.empty() ? 0 : percentile(closeMs, 1);
    const CameraList& list = form.cameraList();
    const bool realListed =
        list.containsCaption(formatMacText(bench::HostileLanFlood::kRealCamera));

    std::printf("hostile LAN soak of %d s: %lld invented cameras at %.0f/s (%lld refused), %s "
                "dropped by the kernel at the finder's socket; a real camera answering 10 times a "
                "second\n",
                seconds, invented, invented / floodSeconds, refused,
                drops ? std::to_string(*drops).c_str() : "(not known)");
    std::printf("  cameras listed: %d of at most %d (the real camera %s); replies not listed: "
                "%lld\n",
                list.rowCount(), list.capacity(), realListed ? "listed" : "NOT listed",
                list.notListed());
    std::printf("  window's resident size: start %.1f MiB, peak %.1f MiB (at %.0f s), end %.1f "
                "MiB\n",
                memory.startMb, memory.peakMb, memory.peakAtSeconds, memory.lastMb);
    std::printf("  longest GUI stall %.1f ms (the GUI thread computed at most %.1f ms of one); "
                "stalls above %.0f ms: %zu\n",
                stalls.longestMs(), stalls.longestBusyMs(), bench::kStallTargetMs,
                stalls.stalls().size());
    std::printf("  JPEG bombs: %zu preview openings over %ld connections, %ld pictures sent; "
                "Stop/close median %.2f ms, longest %.2f ms; still viewing after close: %d\n",
                closeMs.size(), bombs.connections(), bombs.picturesSent(), percentile(closeMs, 0.5),
                longestCloseMs, previews.stillViewing());
    const bool closeMet =
        !closeMs.empty() && longestCloseMs <= kCloseTargetMs && previews.stillViewing() == 0;
    std::printf("  targets: peak below %.0f MiB %s; no GUI stall above %.0f ms %s; Stop/close "
                "within %.0f ms %s; the real camera stays listed %s\n",
                kHostileLanMemoryTargetMb,
                bench::verdict(memory.peakMb < kHostileLanMemoryTargetMb), bench::kStallTargetMs,
                bench::verdict(stalls.longestMs() <= bench::kStallTargetMs), kCloseTargetMs,
                bench::verdict(closeMet), bench::verdict(realListed));
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    const std::optional<Arguments> arguments = argumentsOf(argc, argv);
    if (!arguments) {
        return 64;
    }
    if (!test::inPrivateNetworkNamespace()) {
        std::fprintf(stderr, "run inside scripts/netns: this program broadcasts\n");
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return arguments->hostileLan ? runHostileLan(*arguments) : runMixedFlood(*arguments);
}
