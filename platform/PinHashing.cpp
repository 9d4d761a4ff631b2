// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PinHashing.h"

#include <QByteArray>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

#include <algorithm>

namespace {

// Stretches a secret and salt into a key of the wanted length, and draws random bytes from the
// system. derive works in 32-byte blocks: it authenticates the salt with the block number, feeds
// each result back in, and XORs all the rounds together. The two helpers here turn its inputs into
// byte arrays.
QByteArray bytesOf(std::span<const std::uint8_t> bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

// Block 258 gives the bytes 0, 0, 1, 2. The length is passed explicitly because a zero byte would
// otherwise end the array.
QByteArray bigEndian(std::uint32_t number)
{
    const char bytes[] = {static_cast<char>(number >> 24), static_cast<char>(number >> 16),
                          static_cast<char>(number >> 8), static_cast<char>(number)};
    return QByteArray(bytes, 4);
}

} // namespace

std::vector<std::uint8_t> QtKeyDerivation::derive(std::string_view secret, std::span<const std::uint8_t> salt,
                                                  std::uint32_t iterations, std::size_t length) const
{
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256,
                                   QByteArray(secret.data(), static_cast<qsizetype>(secret.size())));
    std::vector<std::uint8_t> key;
    key.reserve(length);
    for (std::uint32_t block = 1; key.size() < length; ++block) {
        // Clears the message but keeps the key, so one object serves every round.
        mac.reset();
        mac.addData(bytesOf(salt) + bigEndian(block));
        QByteArray round = mac.result();
        QByteArray sum = round;
        char* summed = sum.data(); // its own copy from here on
        // The first round is already in sum, so counting starts at 1.
        for (std::uint32_t i = 1; i < iterations; ++i) {
            mac.reset();
            mac.addData(round);
            round = mac.result();
            const char* next = round.constData();
            for (qsizetype b = 0; b < sum.size(); ++b)
                summed[b] = static_cast<char>(summed[b] ^ next[b]);
        }
        // The last block may be cut: a length of 40 takes 32 bytes, then 8.
        const std::size_t taken = std::min(length - key.size(), static_cast<std::size_t>(sum.size()));
        key.insert(key.end(), sum.begin(), sum.begin() + static_cast<qsizetype>(taken));
    }
    return key;
}

std::vector<std::uint8_t> SystemRandomBytes::bytes(std::size_t count)
{
    std::vector<std::uint8_t> made(count);
    QRandomGenerator* system = QRandomGenerator::system();
    // The bound is exclusive, so each byte lies in 0 to 255.
    for (std::uint8_t& byte : made)
        byte = static_cast<std::uint8_t>(system->bounded(256u));
    return made;
}
