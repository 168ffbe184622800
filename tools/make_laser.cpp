// Writes the alert sound, a short falling "laser" chirp, as a 16-bit mono WAV file.
// Usage: make_laser <output.wav>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

namespace {
constexpr int kRate = 22050;
constexpr double kSeconds = 0.45;
constexpr double kPi = 3.14159265358979323846;

void put16(std::vector<char>& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}

void put32(std::vector<char>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

void putTag(std::vector<char>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output.wav>\n", argv[0]);
        return 2;
    }
    const int samples = static_cast<int>(kRate * kSeconds);
    std::vector<std::int16_t> pcm(samples);
    // Three quick zaps, each a sweep from 2400 Hz down to 300 Hz that dies away.
    const int zap = samples / 3;
    double phase = 0;
    for (int i = 0; i < samples; ++i) {
        const double t = static_cast<double>(i % zap) / zap;
        const double frequency = 300.0 + 2100.0 * std::pow(1.0 - t, 2.0);
        phase += 2.0 * kPi * frequency / kRate;
        const double envelope = std::exp(-4.0 * t) * std::min(1.0, (i % zap) / 40.0);
        // A little of the third harmonic gives the tone its edge.
        const double wave = std::sin(phase) + 0.3 * std::sin(3.0 * phase);
        pcm[i] = static_cast<std::int16_t>(std::lround(0.55 * 32767.0 * envelope * wave / 1.3));
    }

    const std::uint32_t dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);
    std::vector<char> out;
    putTag(out, "RIFF");
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, kRate);
    put32(out, kRate * 2);
    put16(out, 2);
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    for (std::int16_t s : pcm) put16(out, static_cast<std::uint16_t>(s));

    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    if (!file) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
