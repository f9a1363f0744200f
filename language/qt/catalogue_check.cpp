// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue_check.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace language {

namespace {

constexpr std::array<std::uint8_t, 16> kMagic = {0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                                                 0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};

// The blocks of a catalogue, by their tags.
enum Block : std::uint8_t {
    contexts = 0x2f,
    hashes = 0x42,
    messages = 0x69,
    numerus_rules = 0x88,
    dependencies = 0x96,
    language = 0xa7
};

// The fields of a message, by their tags.
enum Field : std::uint8_t {
    end = 1,
    translation = 3,
    obsolete1 = 5,
    source_text = 6,
    context = 7,
    comment = 8
};

// A block's bytes, read big-endian with every read checked against its end.
class Reader {
public:
    explicit Reader(QByteArrayView bytes) : bytes_(bytes) {}
    std::size_t size() const { return static_cast<std::size_t>(bytes_.size()); }
    bool holds(std::size_t at, std::size_t count) const { return at <= size() && count <= size() - at; }
    std::optional<std::uint32_t> read(std::size_t at, int count) const {
        if (!holds(at, static_cast<std::size_t>(count))) return std::nullopt;
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i)
            value = (value << 8) | static_cast<std::uint8_t>(bytes_[static_cast<qsizetype>(at) + i]);
        return value;
    }

private:
    QByteArrayView bytes_;
};

// The start of each message, or nothing if any message is malformed. A message is
// fields up to its end tag; a translation's length is even, or all ones for none.
std::optional<std::vector<std::size_t>> message_starts(const Reader& block) {
    std::vector<std::size_t> starts;
    std::size_t at = 0;
    while (at < block.size()) {
        starts.push_back(at);
        for (bool ended = false; !ended;) {
            const auto tag = block.read(at++, 1);
            if (!tag) return std::nullopt;
            switch (*tag) {
                case end: ended = true; break;
                case obsolete1:
                    if (!block.holds(at, 4)) return std::nullopt;
                    at += 4;
                    break;
                case translation:
                case source_text:
                case context:
                case comment: {
                    const auto length = block.read(at, 4);
                    if (!length) return std::nullopt;
                    at += 4;
                    if (*tag == translation && *length == 0xffffffffU) break;
                    if ((*tag == translation && *length % 2 != 0) || !block.holds(at, *length))
                        return std::nullopt;
                    at += *length;
                    break;
                }
                default: return std::nullopt;
            }
        }
    }
    return starts;
}

// Each hash entry (the hash, then the offset of its message) points at a message.
bool hashes_sound(const Reader& block, const std::vector<std::size_t>& starts) {
    if (block.size() % 8 != 0) return false;
    for (std::size_t at = 0; at < block.size(); at += 8) {
        const auto offset = block.read(at + 4, 4);
        if (!offset || !std::ranges::binary_search(starts, std::size_t{*offset})) return false;
    }
    return true;
}

// A hash table of contexts: its size, then an offset in 16-bit units for each slot
// (0 for none) to a run of names, each its length byte and its bytes, ended by a 0.
bool contexts_sound(const Reader& block) {
    const auto table_size = block.read(0, 2);
    if (!table_size || *table_size == 0 || !block.holds(2, std::size_t{*table_size} * 2)) return false;
    const std::size_t names = 2 + std::size_t{*table_size} * 2;
    for (std::size_t slot = 0; slot < *table_size; ++slot) {
        const auto offset = block.read(2 + slot * 2, 2);
        if (*offset == 0) continue;
        for (std::size_t at = names + std::size_t{*offset} * 2;;) {
            const auto length = block.read(at, 1);
            if (!length) return false;
            if (*length == 0) break;
            at += 1 + *length;
        }
    }
    return true;
}

// Plural rules as Qt evaluates them: each an operator byte with its operand (two
// for a range), joined by and, or, or the start of the next rule.
bool numerus_rules_sound(const Reader& block) {
    constexpr std::uint32_t kOperatorMask = 0x07, kEqual = 0x01, kLess = 0x02, kLessOrEqual = 0x03,
                            kBetween = 0x04, kAnd = 0xfd, kOr = 0xfe, kNewRule = 0xff;
    std::size_t at = 0;
    while (at < block.size()) {
        const std::uint32_t code = *block.read(at++, 1);
        const std::uint32_t op = code & kOperatorMask;
        if ((code & 0x80) != 0 || (op != kEqual && op != kLess && op != kLessOrEqual && op != kBetween))
            return false;
        const std::size_t operands = op == kBetween ? 2 : 1;
        if (!block.holds(at, operands)) return false;
        at += operands;
        if (at == block.size()) return true;
        const std::uint32_t joint = *block.read(at++, 1);
        if ((joint != kAnd && joint != kOr && joint != kNewRule) || at == block.size()) return false;
    }
    return true;
}

}  // namespace

bool sound_catalogue(QByteArrayView bytes) {
    if (bytes.size() < qsizetype{kMagic.size()} ||
        !std::equal(kMagic.begin(), kMagic.end(), bytes.begin(),
                    [](std::uint8_t m, char b) { return m == static_cast<std::uint8_t>(b); }))
        return false;
    const Reader file(bytes);
    std::optional<QByteArrayView> found[256];
    for (std::size_t at = kMagic.size(); at < file.size();) {
        const auto tag = file.read(at, 1);
        const auto length = file.read(at + 1, 4);
        if (!tag || !length || *length == 0 || !file.holds(at + 5, *length) || found[*tag]) return false;
        found[*tag] = bytes.sliced(static_cast<qsizetype>(at) + 5, static_cast<qsizetype>(*length));
        at += 5 + *length;
    }
    for (std::size_t tag = 0; tag < std::size(found); ++tag) {
        const bool known =
            tag == contexts || tag == hashes || tag == messages || tag == numerus_rules || tag == language;
        if (found[tag] && !known) return false;
    }
    if (!found[messages] || !found[hashes]) return false;
    const auto starts = message_starts(Reader(*found[messages]));
    if (!starts || !hashes_sound(Reader(*found[hashes]), *starts)) return false;
    if (found[contexts] && !contexts_sound(Reader(*found[contexts]))) return false;
    return !found[numerus_rules] || numerus_rules_sound(Reader(*found[numerus_rules]));
}

}  // namespace language
