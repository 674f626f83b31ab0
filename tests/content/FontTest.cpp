/*
 * Checks that the shipped font opens at three sizes and has both a Latin and a hiragana glyph.
 */
#include "DataFolder.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

TEST(DefaultFont, OpensAtEveryMenuSizeWithLatinAndKana) {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    for (int size : {48, 36, 24}) {
        TTF_Font* font = TTF_OpenFont(contenttest::dataPath("font/mplus/mplus-1m-regular.ttf").c_str(), size);
        ASSERT_NE(font, nullptr) << TTF_GetError();
        EXPECT_TRUE(TTF_GlyphIsProvided32(font, 'A'));
        EXPECT_TRUE(TTF_GlyphIsProvided32(font, 0x3042)); // hiragana a
        int w = 0;
        int h = 0;
        EXPECT_EQ(TTF_SizeUTF8(font, "Velune", &w, &h), 0);
        // Six letters must come out wider than the size number, for example over 48 at size 48.
        EXPECT_GT(w, size);
        TTF_CloseFont(font);
    }
    TTF_Quit();
}
