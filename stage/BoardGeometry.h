#pragma once
#include "puzzles/Records.h"
#include <QRect>
#include <QSize>

namespace kp {

// Where things stand on the board picture `teht` (449 x 225): the 13 x 4 cells and the
// topic banner under them. Rules, windows and tools all measure the board from here.
constexpr QSize BoardSize{449, 225};
constexpr int CellLeft = 46, CellTop = 3;
constexpr int CellPitchX = 28, CellPitchY = 33;
constexpr QSize CellSize{25, 30};
constexpr QRect BannerRect{105, 144, 243, 26};
// The topic is centred for characters 14 pixels wide in a field of 18. It may reach to
// BannerMargin pixels short of the banner's right edge; a longer one is drawn narrower.
constexpr int BannerTextLeft = 108, BannerCharWidth = 14, BannerChars = 18;
constexpr int BannerMargin = 2;

constexpr QRect cellRect(int i)
{
    return {CellLeft + CellPitchX * (i % BoardColumns), CellTop + CellPitchY * (i / BoardColumns), CellSize.width(),
            CellSize.height()};
}

constexpr int bannerTextX(int length)
{
    const int x = BannerTextLeft + BannerCharWidth * (BannerChars - length) / 2;
    return x < BannerRect.left() + BannerMargin ? BannerRect.left() + BannerMargin : x;
}

// The room a topic written at `x` has up to the banner's right margin.
constexpr int bannerTextRoom(int x)
{
    return BannerRect.left() + BannerRect.width() - BannerMargin - x;
}

} // namespace kp
