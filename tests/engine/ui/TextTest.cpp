/*
 * Tests the two steps from markup to placed glyphs. ParseRichText turns tags into letters that
 * carry their own style and colour, and LayOutText sets those letters in a given room, wrapping or
 * shrinking them and reporting when they still do not fit. Pen positions have y pointing up, so a
 * lower line has a smaller y.
 */
#include "engine/ui/Font.h"
#include "engine/ui/TextLayout.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

// Writes a sprite as @, so that a test can compare it as text.
std::u32string Plain(std::string_view markup, const TextStyle& style = {}) {
    std::u32string text;
    for (const Letter& letter : ParseRichText(markup, style)) text += letter.sprite ? U'@' : letter.character;
    return text;
}

TextLayout Set(std::string_view markup, const TextRoom& room = {}, const TextStyle& style = {.align = Align::Left}) {
    return LayOutText(ParseRichText(markup, style), room);
}

TEST(RichText, WhatIsNoValidTagOrCharacterStaysAsPlainText) {
    // A stray < stays while the tag right after it is still read, and a closing tag with nothing
    // to close vanishes. Bytes that are not valid UTF-8 are read one by one as Latin-1, so \xe9
    // becomes é, while \x80, which has no visible character there, becomes a question mark.
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"<<#8FABC3>MI</color>ssions>", U"<MIssions>"},
        {"a<br>b<sprite=3>", U"a\nb@"},
        {"1 < 2 > 0 <", U"1 < 2 > 0 <"},
        {"<blink>x</blink><>", U"<blink>x</blink><>"},
        {"<size=big><size=-3><size=nan>", U"<size=big><size=-3><size=nan>"},
        {"<#12><sprite=99><align=up>", U"<#12><sprite=99><align=up>"},
        {"</b></color>x<b", U"x<b"},
        {"É…¡", U"É…¡"},
        {"caf\xe9 \xc3", U"café Ã"},
        {"\xc0\xaf|\xe2\x80", U"À¯|â?"},
    };
    for (const auto& [markup, plain] : cases) EXPECT_EQ(Plain(markup), plain) << markup;
    EXPECT_EQ(Plain("déjà vu, œil", {.capitals = true}), U"DÉJÀ VU, ŒIL");
}

TEST(RichText, TagsNestOverlapAndStayOpen) {
    // Closing a colour returns to the one before it, so c is red again after the green b. The bold
    // tag is never closed and lasts through d.
    const auto letters = ParseRichText("<#ff0000><size=40>a<color=#00ff00><b>b</color></size>c</color><font=x y>d", {});
    ASSERT_EQ(letters.size(), 4u);
    EXPECT_EQ(letters[1].color, Rgb(0x00ff00));
    EXPECT_EQ(letters[1].style.size, 40);
    EXPECT_EQ(letters[2].color, Rgb(0xff0000));
    EXPECT_EQ(letters[2].style.size, TextStyle().size);
    EXPECT_FALSE(letters[3].color);
    EXPECT_TRUE(letters[3].style.bold);
    EXPECT_EQ(letters[3].style.face, Typeface::Title);
}

TEST(TextLayout, KernsInBothTypefaces) {
    for (const Typeface face : {Typeface::Text, Typeface::Title}) {
        const TextStyle style{.size = 100, .face = face};
        // Set together, the pair must be narrower than its letters apart by more than 1 unit at
        // size 100, which rounding would not explain.
        EXPECT_LT(Set("AV", {}, style).size.x, Set("A", {}, style).size.x + Set("V", {}, style).size.x - 1);
    }
}

TEST(TextLayout, WrapsBetweenWordsButNotBeforeFrenchPunctuation) {
    // The room fits "ab cd" but not the mark after it. Breaking at the last space would leave the
    // mark alone, so cd has to move down with it. Spaces make no glyphs, hence five.
    const TextLayout layout = Set("ab cd !", {.size = {Set("ab cd").size.x + 1, 1000}});
    ASSERT_EQ(layout.glyphs.size(), 5u);
    EXPECT_FALSE(layout.overflows);
    EXPECT_EQ(layout.glyphs[2].pen.x, 0);
    EXPECT_LT(layout.glyphs[2].pen.y, layout.glyphs[1].pen.y);
    EXPECT_EQ(layout.glyphs[4].pen.y, layout.glyphs[2].pen.y);
}

TEST(TextLayout, ShrinksToFitAndOwnsUpWhenItCannot) {
    const Vec2 full = Set("RECHARGEMENT").size;
    const TextLayout shrunk = Set("RECHARGEMENT", {.size = {full.x * 0.72f, 100}, .smallestScale = 0.5f});
    // The exact fit would be 0.72, which lies outside the tolerance: the scale settles a little
    // below it.
    EXPECT_NEAR(shrunk.scale, 0.7f, 0.01f);
    EXPECT_FALSE(shrunk.overflows);
    EXPECT_TRUE(Set("RECHARGEMENT", {.size = {full.x * 0.4f, 100}, .smallestScale = 0.5f}).overflows);
    // Even at half size, three lines need one and a half times the height of one.
    EXPECT_TRUE(Set("a<br>b<br>c", {.size = {100, full.y}, .smallestScale = 0.5f}).overflows);
}

TEST(TextLayout, LineHeightZeroPutsLabelAndValueInOneRow) {
    // The first break has no height, so the 5 stays level with the H, and the second goes down by
    // one font size. Repeating the row shows that it starts again cleanly from the left.
    const std::string row = "<align=left>H<line-height=0><br><align=right>5<line-height=1em><br>";
    const TextLayout layout = Set(row + row, {.size = {300, 1000}});
    ASSERT_EQ(layout.glyphs.size(), 4u);
    EXPECT_EQ(layout.glyphs[1].pen.y, layout.glyphs[0].pen.y);
    EXPECT_NEAR(layout.glyphs[1].pen.x, 300 - Set("5").size.x, 0.01f);
    EXPECT_THAT(layout.glyphs[2].pen, test::IsNear(layout.glyphs[0].pen - Vec2(0, TextStyle().size), 0.01f));
    EXPECT_TRUE(Set(row, {.size = {Set("H").size.x + 2, 1000}}).overflows) << "the two would overlap";
}

}  // namespace
}  // namespace engine
