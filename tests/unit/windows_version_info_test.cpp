// The version record of the built torvex.exe as Windows itself reads it (the calls behind the file's
// properties): its strings in English and Italian, and the file's version numbers. Built for
// Windows only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "terminal/windows/win32.h"

namespace torvex {
namespace {

class VersionRecord {
public:
    explicit VersionRecord(const std::wstring& file) {
        DWORD ignored = 0;
        const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &ignored);
        if (size == 0) return;
        data_.resize(size);
        if (!GetFileVersionInfoW(file.c_str(), 0, size, data_.data())) data_.clear();
    }
    bool found() const { return !data_.empty(); }
    // The string of name in the block of a language (such as L"040904B0").
    std::wstring text(const wchar_t* block, const wchar_t* name) {
        const std::wstring path = std::wstring(L"\\StringFileInfo\\") + block + L"\\" + name;
        void* value = nullptr;
        UINT length = 0;
        if (!VerQueryValueW(data_.data(), path.c_str(), &value, &length) || length == 0) return L"(none)";
        return std::wstring(static_cast<const wchar_t*>(value));
    }
    VS_FIXEDFILEINFO fixed() {
        void* value = nullptr;
        UINT length = 0;
        if (!VerQueryValueW(data_.data(), L"\\", &value, &length) || length < sizeof(VS_FIXEDFILEINFO))
            return {};
        return *static_cast<const VS_FIXEDFILEINFO*>(value);
    }

private:
    std::vector<unsigned char> data_;
};

std::wstring widen(const char* s) { return std::wstring(s, s + std::char_traits<char>::length(s)); }

TEST(WindowsVersionInfo, WhatThePropertiesShow) {
    VersionRecord record(widen(TORVEX_EXE));
    ASSERT_TRUE(record.found()) << TORVEX_EXE;
    const std::wstring version = widen(TORVEX_VERSION);
    EXPECT_EQ(record.text(L"040904B0", L"ProductName"), L"TORVEX");
    EXPECT_EQ(record.text(L"040904B0", L"FileVersion"), version);
    EXPECT_EQ(record.text(L"040904B0", L"ProductVersion"), version);
    EXPECT_EQ(record.text(L"040904B0", L"FileDescription"), L"TORVEX antenna trap calculator");
    EXPECT_EQ(record.text(L"040904B0", L"LegalCopyright"),
              L"Copyright (c) 2026 the TORVEX developers, MIT licence");
    EXPECT_EQ(record.text(L"041004B0", L"FileDescription"), L"TORVEX, calcolatore di trappole per antenne");
    const VS_FIXEDFILEINFO fixed = record.fixed();
    EXPECT_EQ(fixed.dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(fixed.dwFileType, DWORD{1}); // VFT_APP, an application (the header spells it 0x1l)
    const std::wstring numbers = std::to_wstring(HIWORD(fixed.dwFileVersionMS)) + L"." +
                                 std::to_wstring(LOWORD(fixed.dwFileVersionMS)) + L"." +
                                 std::to_wstring(HIWORD(fixed.dwFileVersionLS));
    EXPECT_EQ(numbers, version);
}

} // namespace
} // namespace torvex
