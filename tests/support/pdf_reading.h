// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reading a PDF back as a reader would, with poppler-utils.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "explain/qt/table_text.h"
#include "support/program.h"
#include "support/scratch.h"

namespace kelvasto_test {

namespace fs = std::filesystem;

// The last complete line of the text, without its line break.
inline std::string last_line(const std::string& text) {
    if (text.empty() || text.back() != '\n') return {};
    const std::size_t start = text.rfind('\n', text.size() - 2);
    return text.substr(start == std::string::npos ? 0 : start + 1,
                       text.size() - 1 - (start == std::string::npos ? 0 : start + 1));
}

inline std::string quoted(const fs::path& path) {
    std::string text = "'";
    text += path.string();
    text += '\'';
    return text;
}

inline std::string pdf_text(const fs::path& pdf, int first = 0, int last = 0,
                            const std::string& mode = "-raw") {
    std::string pages;
    if (first > 0) pages = " -f " + std::to_string(first) + " -l " + std::to_string(last);
    const Outcome o = run_shell("pdftotext " + mode + pages + " " + quoted(pdf) + " -");
    EXPECT_EQ(o.status, 0) << o.err;
    return o.out;
}

inline std::string pdf_info(const fs::path& pdf, const std::string& options = "") {
    const Outcome o = run_shell("pdfinfo " + options + " " + quoted(pdf));
    EXPECT_EQ(o.status, 0) << o.err;
    return o.out;
}

inline int page_count(const fs::path& pdf) {
    std::smatch match;
    const std::string info = pdf_info(pdf);
    if (!std::regex_search(info, match, std::regex("Pages:\\s+(\\d+)"))) return -1;
    return std::stoi(match[1]);
}

// The text without any white space, ideographic spaces too: how a cell reads
// wherever a line wrapped it.
inline std::string squeezed(const std::string& text) {
    static const std::string ideographic_space = "\u3000";
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, ideographic_space.size(), ideographic_space) == 0) {
            i += ideographic_space.size() - 1;
            continue;
        }
        const char c = text[i];
        if (c != ' ' && c != '\n' && c != '\t' && c != '\f' && c != '\r') out += c;
    }
    return out;
}

// The first of the texts that is missing from the haystack when each is looked for
// after the one before it; empty when all are there in that order.
inline std::string first_missing_in_order(const std::string& haystack,
                                          const std::vector<std::string>& texts) {
    std::size_t from = 0;
    for (const std::string& text : texts) {
        const std::size_t at = haystack.find(squeezed(text), from);
        if (at == std::string::npos) return text;
        from = at + squeezed(text).size();
    }
    return {};
}

// The first row of the table (its header first) whose cells are not all found near
// one another, each row after the one before it; empty when every row is there. A
// cell may stand on a line beneath its row, or its header wrapped between words, so
// within a row the cells are looked for in any order.
inline std::string first_missing_row(const std::string& haystack, const explain::qt::Table& table) {
    std::vector<QStringList> rows{table.headers};
    for (const QStringList& row : table.rows) rows.push_back(row);
    std::size_t header_span = 0;
    for (const QString& header : table.headers) header_span += squeezed(header.toStdString()).size();
    std::size_t from = 0;
    for (const QStringList& row : rows) {
        std::vector<std::string> cells;
        std::size_t span = header_span + 16;  // a line beneath names its column
        for (const QString& cell : row) {
            cells.push_back(squeezed(cell.toStdString()));
            span += cells.back().size() + 8;
        }
        bool found = false;
        for (std::size_t at = haystack.find(cells[0], from); at != std::string::npos && !found;
             at = haystack.find(cells[0], at + 1)) {
            const std::string part = haystack.substr(at, span);
            found = std::all_of(cells.begin(), cells.end(), [&](const std::string& cell) {
                return part.find(cell) != std::string::npos;
            });
            if (found) from = at + cells[0].size();
        }
        if (!found) return row.join(QStringLiteral(" | ")).toStdString();
    }
    return {};
}

inline std::vector<std::string> cells_of(const explain::qt::Table& table) {
    std::vector<std::string> cells;
    for (const QString& header : table.headers) cells.push_back(header.toStdString());
    for (const QStringList& row : table.rows) {
        for (const QString& cell : row) cells.push_back(cell.toStdString());
    }
    return cells;
}

// A word as pdftotext -bbox places it, in points from the page's top-left corner.
struct PdfWord {
    double left = 0, top = 0, right = 0, bottom = 0;
    std::string text;
};
struct PdfPage {
    double width = 0, height = 0;
    std::vector<PdfWord> words;
};

inline std::vector<PdfPage> pdf_words(const fs::path& pdf) {
    const Outcome o = run_shell("pdftotext -bbox " + quoted(pdf) + " -");
    EXPECT_EQ(o.status, 0) << o.err;
    static const std::regex page(R"re(<page width="([0-9.]+)" height="([0-9.]+)")re");
    static const std::regex word(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    std::vector<PdfPage> pages;
    std::istringstream lines(o.out);
    std::smatch match;
    for (std::string line; std::getline(lines, line);) {
        if (std::regex_search(line, match, page)) {
            pages.push_back({std::stod(match[1]), std::stod(match[2]), {}});
        } else if (std::regex_search(line, match, word) && !pages.empty()) {
            pages.back().words.push_back({std::stod(match[1]), std::stod(match[2]), std::stod(match[3]),
                                          std::stod(match[4]), match[5]});
        }
    }
    return pages;
}

}  // namespace kelvasto_test
