/*
 * Adds up the frames of an MP3 by stepping from header to header without reading the sound. A
 * leading ID3 tag is skipped, the first frame gives the sample rate and the silence to subtract,
 * and counting stops at the first bytes that are not a whole frame.
 */
#include "engine/mp3_length.h"

#include <array>

namespace cinema {
namespace {

constexpr int kSamplesPerFrame = 1152;

// Reads 0 past the end, so a header cut short fails the checks instead of overrunning.
int byteAt(std::string_view bytes, std::size_t index) {
    return index < bytes.size() ? static_cast<unsigned char>(bytes[index]) : 0;
}

struct Frame {
    std::size_t bytes = 0;
    int sampleRate = 0;
};

std::optional<Frame> firstFrameOf(std::string_view bytes) {
    constexpr std::array kKilobits{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    constexpr std::array kSampleRates{44100, 48000, 32000, 0};
    if (byteAt(bytes, 0) != 0xff || (byteAt(bytes, 1) & 0xfe) != 0xfa) return std::nullopt;
    const int format = byteAt(bytes, 2);
    const int bitRate = kKilobits[format >> 4] * 1000;
    const int sampleRate = kSampleRates[(format >> 2) & 3];
    if (bitRate == 0 || sampleRate == 0) return std::nullopt;
    // At 128 kilobits and 44100 Hz this is 144 * 128000 / 44100 = 417 bytes, or 418 with the
    // padding bit set.
    const std::size_t size = kSamplesPerFrame / 8 * bitRate / sampleRate + ((format >> 1) & 1);
    return size <= bytes.size() ? std::optional(Frame{size, sampleRate}) : std::nullopt;
}

std::string_view withoutLeadingTag(std::string_view file) {
    if (!file.starts_with("ID3")) return file;
    std::size_t size = 0;
    // Each byte carries seven bits: 0, 0, 2, 1 means 257. The tag's own ten bytes are not counted
    // in it.
    for (int i = 6; i < 10; ++i) size = size << 7 | byteAt(file, i);
    return file.substr(std::min(size + 10, file.size()));
}

/// The encoder's opening frame holds no sound, and tells how much silence it added at each end.
int silentSamples(std::string_view openingFrame) {
    const std::size_t tag = openingFrame.find("LAME");  // npos, when there is none, lies beyond 160 too
    if (tag > 160 || !(openingFrame.find("Info") < tag || openingFrame.find("Xing") < tag)) return 0;
    const int both =
        byteAt(openingFrame, tag + 21) << 16 | byteAt(openingFrame, tag + 22) << 8 | byteAt(openingFrame, tag + 23);
    // Two 12-bit counts share three bytes: 0x2403e8 holds 576 and 1000.
    return kSamplesPerFrame + (both >> 12) + (both & 0xfff);
}

}  // namespace

std::optional<double> mp3Length(std::string_view file) {
    std::string_view rest = withoutLeadingTag(file);
    const auto opening = firstFrameOf(rest);
    if (!opening) return std::nullopt;
    double samples = -silentSamples(rest.substr(0, opening->bytes));
    while (const auto frame = firstFrameOf(rest)) {
        samples += kSamplesPerFrame;
        // The smallest frame that passes has 96 bytes, so the loop always moves on.
        rest.remove_prefix(frame->bytes);
    }
    return samples > 0 ? std::optional(samples / opening->sampleRate) : std::nullopt;
}

}  // namespace cinema
