// The icon of the built torvex.exe as Windows picks its images (the calls Explorer's views go through):
// an image of each size it shows, the 256-pixel one of the large icons a PNG, and each one an icon the
// system can make. Built for Windows only.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "terminal/windows/win32.h"

namespace torvex {
namespace {

TEST(WindowsIcon, AnImageOfEachSizeExplorerShows) {
    const std::string exe = TORVEX_EXE;
    const HMODULE file = LoadLibraryExW(std::wstring(exe.begin(), exe.end()).c_str(), nullptr,
                                        LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(file, nullptr) << exe;
    HRSRC group = FindResourceW(file, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(14)); // RT_GROUP_ICON
    ASSERT_NE(group, nullptr);
    auto* directory = static_cast<BYTE*>(LockResource(LoadResource(file, group)));
    ASSERT_NE(directory, nullptr);
    for (const int side : {16, 24, 32, 48, 64, 256}) {
        SCOPED_TRACE(side);
        const int id = LookupIconIdFromDirectoryEx(directory, TRUE, side, side, LR_DEFAULTCOLOR);
        ASSERT_GT(id, 0);
        HRSRC image = FindResourceW(file, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(3)); // RT_ICON
        ASSERT_NE(image, nullptr);
        auto* bits = static_cast<BYTE*>(LockResource(LoadResource(file, image)));
        const DWORD res_size = SizeofResource(file, image);
        ASSERT_NE(bits, nullptr);
        if (side == 256) {
            ASSERT_GE(res_size, 24u);
            EXPECT_EQ(std::memcmp(bits, "\x89PNG\r\n\x1a\n", 8), 0) << "the 256-pixel image is no PNG";
            const auto big_endian = [&](int at) {
                return (DWORD{bits[at]} << 24) | (DWORD{bits[at + 1]} << 16) | (DWORD{bits[at + 2]} << 8) |
                       DWORD{bits[at + 3]};
            };
            EXPECT_EQ(big_endian(16), 256u); // the width and height in its header
            EXPECT_EQ(big_endian(20), 256u);
        } else {
            BITMAPINFOHEADER header{};
            ASSERT_GE(res_size, sizeof header);
            std::memcpy(&header, bits, sizeof header);
            EXPECT_EQ(header.biWidth, side); // an image of exactly the size asked for
        }
        HICON icon = CreateIconFromResourceEx(bits, res_size, TRUE, 0x00030000, side, side, LR_DEFAULTCOLOR);
        EXPECT_NE(icon, nullptr);
        if (icon) DestroyIcon(icon);
    }
    FreeLibrary(file);
}

} // namespace
} // namespace torvex
