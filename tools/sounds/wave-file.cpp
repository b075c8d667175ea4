/*
 * Finishes buffers and stores them. fadeEdges and normalise change the doubles in place; writeWave
 * then turns each sample into 16-bit PCM, appends it little-endian after a 44-byte RIFF header and
 * writes the whole file in one go.
 */
#include "wave-file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

namespace sounds {

namespace {

void putLe(std::string& out, std::uint32_t value, int bytes)
{
    // The least significant byte goes first, as RIFF stores its integers.
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

std::int16_t toPcm16(double sample)
{
    // Scaling by 32767 maps -1 and 1 symmetrically to -32767 and 32767; anything beyond that range
    // is clipped first.
    const double scaled = std::round(std::clamp(sample, -1.0, 1.0) * 32767.0);
    return static_cast<std::int16_t>(scaled);
}

std::string waveHeader(std::uint32_t dataBytes)
{
    constexpr std::uint32_t channels = 1;
    constexpr std::uint32_t bitsPerSample = 16;
    constexpr std::uint32_t blockAlign = channels * bitsPerSample / 8;
    std::string header = "RIFF";
    // The RIFF size counts everything after its first 8 bytes: 36 header bytes plus the data.
    putLe(header, 36 + dataBytes, 4);
    header += "WAVEfmt ";
    putLe(header, 16, 4);                     // size of the fmt chunk
    putLe(header, 1, 2);                      // PCM
    putLe(header, channels, 2);
    putLe(header, kRate, 4);
    putLe(header, kRate * blockAlign, 4);     // bytes per second
    putLe(header, blockAlign, 2);
    putLe(header, bitsPerSample, 2);
    header += "data";
    putLe(header, dataBytes, 4);
    return header;
}

} // namespace

void fadeEdges(Buffer& buffer, double fadeInSeconds, double fadeOutSeconds)
{
    const std::size_t fadeIn = std::min(buffer.size(), toSamples(fadeInSeconds));
    const std::size_t fadeOut = std::min(buffer.size(), toSamples(fadeOutSeconds));
    for (std::size_t i = 0; i < fadeIn; ++i)
        buffer[i] *= static_cast<double>(i) / static_cast<double>(fadeIn);
    for (std::size_t i = 0; i < fadeOut; ++i)
        buffer[buffer.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(fadeOut);
}

void normalise(Buffer& buffer, double peakDb)
{
    double peak = 0.0;
    for (double sample : buffer)
        peak = std::max(peak, std::abs(sample));
    // A silent buffer is left as it is rather than divided by zero.
    if (peak <= 0.0)
        return;
    // A peakDb of -1 puts the loudest sample at 10^(-1/20) ≈ 0.891.
    const double gain = std::pow(10.0, peakDb / 20.0) / peak;
    for (double& sample : buffer)
        sample *= gain;
}

bool writeWave(const std::filesystem::path& path, const Buffer& buffer)
{
    std::string bytes = waveHeader(static_cast<std::uint32_t>(buffer.size() * 2));
    for (double sample : buffer)
        putLe(bytes, static_cast<std::uint16_t>(toPcm16(sample)), 2);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close(); // a full disk shows only when the last bytes go out
    return !file.fail();
}

} // namespace sounds
