// Stand-in for libFuzzer's driver: feeds every file named on the command line (directories
// are walked) to LLVMFuzzerTestOneInput, so a fuzz target's corpus replays as a plain test.
// Like libFuzzer with -timeout=N, it fails for an input that takes longer than N seconds,
// naming it, so a corpus input that turns slow is reported rather than only slowing the suite.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

constexpr std::string_view kTimeoutOption = "-timeout=";

struct Replay {
    std::chrono::seconds timeout{0}; // none
    int replayed = 0;
    int slow = 0;

    void file(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                        std::istreambuf_iterator<char>()};
        const auto start = std::chrono::steady_clock::now();
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
        const auto took = std::chrono::steady_clock::now() - start;
        ++replayed;
        if (timeout.count() > 0 && took > timeout) {
            ++slow;
            std::cout << "slow input: " << path.string() << " took "
                      << std::chrono::duration_cast<std::chrono::milliseconds>(took).count()
                      << " ms\n";
        }
    }
};

} // namespace

int main(int argc, char** argv) {
    Replay replay;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument.starts_with(kTimeoutOption)) {
            replay.timeout = std::chrono::seconds(
                std::stoi(std::string(argument.substr(kTimeoutOption.size()))));
            continue;
        }
        const std::filesystem::path root(argument);
        if (std::filesystem::is_directory(root)) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
                if (entry.is_regular_file()) {
                    replay.file(entry.path());
                }
            }
        } else {
            replay.file(root);
        }
    }
    std::cout << "replayed " << replay.replayed << " inputs\n";
    return replay.replayed > 0 && replay.slow == 0 ? 0 : 1;
}
