#include "shell/DateText.h"

#include "platform/db/Value.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace rainmere::shell {

OleDate NowOleDate()
{
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&t, &local);
    return db::OleDateFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                                local.tm_sec);
}

OleDate DateSerial(int year, int month, int day)
{
    return db::OleDateFromCivil(year, month, day);
}

int YearOf(OleDate date)
{
    return db::CivilFromOleDate(date).year;
}

namespace {
std::string Format(OleDate date, int parts)
{
    const db::CivilDateTime c = db::CivilFromOleDate(date);
    char buf[40];
    if (parts == 0)
        std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", c.month, c.day, c.year);
    else if (parts == 1)
        std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:00", c.month, c.day, c.year, c.hour);
    else
        std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d", c.month, c.day, c.year, c.hour, c.minute);
    return buf;
}
}  // namespace

std::string FormatDateMDY(OleDate date)
{
    return Format(date, 0);
}
std::string FormatDateMDYHour(OleDate date)
{
    return Format(date, 1);
}
std::string FormatDateMDYHM(OleDate date)
{
    return Format(date, 2);
}

std::optional<OleDate> ParseDateMDY(std::string_view text)
{
    const std::string s(text);
    int m = 0, d = 0, y = 0, hh = 0, mm = 0;
    char tail = 0;
    const int n = std::sscanf(s.c_str(), " %d/%d/%d %d:%d %c", &m, &d, &y, &hh, &mm, &tail);
    if (n != 3 && n != 5)
        return std::nullopt;
    if (m < 1 || m > 12 || d < 1 || y < 100 || y > 9999 || hh < 0 || hh > 23 || mm < 0 || mm > 59)
        return std::nullopt;
    static constexpr int kDays[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    if (d > kDays[m - 1] || (m == 2 && d == 29 && !leap))
        return std::nullopt;
    return db::OleDateFromCivil(y, m, d, hh, mm);
}

long WholeDays(OleDate a, OleDate b)
{
    return static_cast<long>(std::floor(b) - std::floor(a));
}

std::string FormatFixed(double value, int decimals, bool trailingBlank)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
    std::string s = buf;
    if (s == "-0" || s.rfind("-0.", 0) == 0) {
        bool allZero = true;
        for (char c : s)
            if (c >= '1' && c <= '9')
                allZero = false;
        if (allZero)
            s.erase(0, 1);
    }
    if (trailingBlank)
        s.push_back(' ');
    return s;
}

std::optional<double> ParseNumber(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    if (text.empty())
        return std::nullopt;
    if (text.front() == '+')
        text.remove_prefix(1);
    double v = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || ptr != text.data() + text.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

}  // namespace rainmere::shell
