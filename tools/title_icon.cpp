// Draws the program's icon from its own title screen: the shaded frame of the title box in the frame's
// colours around the name in the title's colour, at the sizes Windows shows (16 to 64 pixels, and 256
// for Explorer's large icons), written as one .ico file: 32-bit pixels with alpha, the form every
// Windows since XP reads, the 256-pixel image as a PNG, as Windows keeps it (a bitmap would be 270 kB).
//
//   title_icon FILE.ico
//
// scripts/icon runs it and keeps the result in packaging/windows/, where the resource script takes it.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <zlib.h>

#include "svg/screen_after_keys.h"
#include "terminal/frame.h"

namespace {

using torvex::Rgb;

// The title box's colours as the first screen shows them.
struct TitleLook {
    Rgb screen; // the background
    Rgb shade;  // the light shade of the box's frame
    Rgb name;   // the letters of the name
};

// The first cell of the screen showing ch (code page 437), from the top.
const torvex::Cell* find_cell(const torvex::Frame& f, std::uint8_t ch) {
    for (const torvex::Cell& c : f.cells)
        if (c.ch == ch) return &c;
    return nullptr;
}

TitleLook title_look() {
    const torvex::Frame f = torvex::svg::screen_after_keys({}, torvex::svg::FramePick::End);
    const torvex::Cell* shade = find_cell(f, 0xb0); // the light shade
    const torvex::Cell* letter = find_cell(f, 'T'); // the T of the name on the title row
    if (!shade || !letter) {
        std::cerr << "title_icon: the first screen has no title box\n";
        std::exit(1);
    }
    return {torvex::cell_bg_rgb(f, *shade), torvex::cell_fg_rgb(f, *shade), torvex::cell_fg_rgb(f, *letter)};
}

// Letters of three by five pixels, for the name.
struct Glyph {
    char ch;
    const char* rows[5];
};
constexpr Glyph kGlyphs[] = {
    {'T', {"###", ".#.", ".#.", ".#.", ".#."}}, {'O', {"###", "#.#", "#.#", "#.#", "###"}},
    {'R', {"##.", "#.#", "##.", "#.#", "#.#"}}, {'V', {"#.#", "#.#", "#.#", "#.#", ".#."}},
    {'E', {"###", "#..", "##.", "#..", "###"}}, {'X', {"#.#", "#.#", ".#.", "#.#", "#.#"}},
};

const Glyph& glyph(char ch) {
    for (const Glyph& g : kGlyphs)
        if (g.ch == ch) return g;
    return kGlyphs[0];
}

struct Image {
    int size;
    std::vector<Rgb> px;
    Rgb& at(int x, int y) { return px[index(x, y)]; }
    Rgb at(int x, int y) const { return px[index(x, y)]; }
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x);
    }
};

// Text of glyphs at scale s, its top left corner at (x, y).
void put_text(Image& img, const std::string& text, int x, int y, int s, Rgb colour) {
    for (std::size_t k = 0; k < text.size(); ++k) {
        const Glyph& g = glyph(text[k]);
        for (int gy = 0; gy < 5; ++gy)
            for (int gx = 0; gx < 3; ++gx)
                if (g.rows[gy][gx] == '#')
                    for (int dy = 0; dy < s; ++dy)
                        for (int dx = 0; dx < s; ++dx)
                            img.at(x + (static_cast<int>(k) * 4 + gx) * s + dx, y + gy * s + dy) = colour;
    }
}

// The shaded frame a border of size/8 wide (the light shade: one pixel in four lit), and inside it the
// name where it fits whole, else its initial as large as the inside allows.
Image draw(int size, const TitleLook& look) {
    Image img{size, std::vector<Rgb>(static_cast<std::size_t>(size * size), look.screen)};
    const int border = std::max(2, size / 8);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const bool in_frame = x < border || y < border || x >= size - border || y >= size - border;
            if (in_frame && (x % 2 == 0) && ((x / 2 + y) % 2 == 0)) img.at(x, y) = look.shade;
        }
    const int inside = size - 2 * border - 2;
    const std::string name = "TORVEX";
    const int name_width = static_cast<int>(name.size()) * 4 - 1;
    if (inside >= 2 * name_width) {
        const int s = inside / name_width;
        put_text(img, name, (size - name_width * s) / 2, (size - 5 * s) / 2, s, look.name);
    } else {
        const int s = std::max(1, std::min(inside / 3, inside / 5));
        put_text(img, "T", (size - 3 * s) / 2, (size - 5 * s) / 2, s, look.name);
    }
    return img;
}

void put16(std::string& out, unsigned v) {
    out += static_cast<char>(v & 0xff);
    out += static_cast<char>((v >> 8) & 0xff);
}
void put32(std::string& out, unsigned v) {
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

// One image of the file: a bitmap header, the pixels bottom row first (blue, green, red, alpha), and
// the transparency mask, all clear, since the alpha says it.
std::string bitmap(const Image& img) {
    std::string b;
    const unsigned n = static_cast<unsigned>(img.size);
    const unsigned mask_row = ((n + 31) / 32) * 4;
    put32(b, 40);
    put32(b, n);
    put32(b, 2 * n); // the pixels and the mask
    put16(b, 1);
    put16(b, 32);
    put32(b, 0);
    put32(b, n * n * 4 + mask_row * n);
    for (int i = 0; i < 4; ++i) put32(b, 0);
    for (int y = img.size - 1; y >= 0; --y)
        for (int x = 0; x < img.size; ++x) {
            const Rgb c = img.at(x, y);
            b += static_cast<char>(c.b);
            b += static_cast<char>(c.g);
            b += static_cast<char>(c.r);
            b += static_cast<char>(0xff);
        }
    b.append(mask_row * n, '\0');
    return b;
}

void put32_big(std::string& out, unsigned v) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xff);
}

// A PNG chunk: its length, type and data, and the CRC of the type and data.
void png_chunk(std::string& png, const char* type, const std::string& data) {
    put32_big(png, static_cast<unsigned>(data.size()));
    const std::string typed = std::string(type) + data;
    png += typed;
    const auto* bytes = reinterpret_cast<const Bytef*>(typed.data());
    put32_big(png,
              static_cast<unsigned>(crc32(crc32(0, nullptr, 0), bytes, static_cast<uInt>(typed.size()))));
}

// The image as a PNG of 8-bit red, green, blue and alpha, each row unfiltered, compressed by zlib at
// its best ratio (the same bytes on every run, so the kept icon can be compared with a new one).
std::string png(const Image& img) {
    const unsigned n = static_cast<unsigned>(img.size);
    std::string raw;
    for (int y = 0; y < img.size; ++y) {
        raw += '\0'; // no filter
        for (int x = 0; x < img.size; ++x) {
            const Rgb c = img.at(x, y);
            raw += static_cast<char>(c.r);
            raw += static_cast<char>(c.g);
            raw += static_cast<char>(c.b);
            raw += static_cast<char>(0xff);
        }
    }
    uLongf packed_size = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packed_size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packed_size,
                  reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()),
                  Z_BEST_COMPRESSION) != Z_OK) {
        std::cerr << "title_icon: zlib could not compress the image\n";
        std::exit(1);
    }
    packed.resize(packed_size);
    std::string header;
    put32_big(header, n);
    put32_big(header, n);
    header +=
        std::string("\x08\x06\x00\x00\x00", 5); // 8 bits, RGBA, deflate, the standard filters, no interlace
    std::string out = "\x89PNG\r\n\x1a\n";
    png_chunk(out, "IHDR", header);
    png_chunk(out, "IDAT", packed);
    png_chunk(out, "IEND", "");
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: title_icon FILE.ico\n";
        return 2;
    }
    const TitleLook look = title_look();
    const int sizes[] = {16, 24, 32, 48, 64, 256};
    std::vector<std::string> images;
    for (int s : sizes) images.push_back(s == 256 ? png(draw(s, look)) : bitmap(draw(s, look)));
    std::string ico;
    put16(ico, 0);
    put16(ico, 1); // an icon
    put16(ico, static_cast<unsigned>(images.size()));
    unsigned offset = 6 + 16 * static_cast<unsigned>(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        // 256 is written as 0 in the one byte of each side.
        ico += static_cast<char>(sizes[i] & 0xff);
        ico += static_cast<char>(sizes[i] & 0xff);
        ico += '\0'; // no palette
        ico += '\0';
        put16(ico, 1);
        put16(ico, 32);
        put32(ico, static_cast<unsigned>(images[i].size()));
        put32(ico, offset);
        offset += static_cast<unsigned>(images[i].size());
    }
    for (const std::string& img : images) ico += img;
    std::ofstream out(argv[1], std::ios::binary);
    out << ico;
    return out.flush() ? 0 : 1;
}
