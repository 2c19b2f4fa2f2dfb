/*
 * The tests write a text file of song words, read it with readWords, and check the title, the
 * phrases and the syllables, or the fault that it reports.
 */
#include "content/Words.h"

#include "tools/content/ContentFolder.h"

namespace sonarin::content {
namespace {

using testing::ElementsAre;

class WordsTest : public ContentFolder {
protected:
    Words read(std::string_view text)
    {
        write("words.txt", text);
        Sources sources(root);
        return readWords(sources, "words.txt");
    }
};

TEST_F(WordsTest, MarksDivideALineWithoutShowingInIt)
{
    // "#1" stays in the title while "# high" is dropped. The escaped hyphen divides syllables and
    // also shows in the text, "ter-" joins "bang" across the bar, and the dots show but are no
    // syllable.
    const Words words =
        read("# A comment\ntitle: Kupu: #1\r\n\n3: Ku-pu\\-ku-pu,  | ter- | bang ... ting-gi! # high\r\n");

    EXPECT_EQ(words.spoken, "Kupu: #1");
    const Lyric& lyric = words.lyrics.at(3);
    EXPECT_EQ(lyric.text(), "Kupu-kupu, terbang ... tinggi!");
    ASSERT_EQ(lyric.phrases.size(), 3U);
    EXPECT_THAT(lyric.phrases[0].syllables, ElementsAre("Ku", "pu", "ku", "pu,"));
    EXPECT_THAT(lyric.phrases[1].syllables, ElementsAre("ter"));
    EXPECT_THAT(lyric.phrases[2].syllables, ElementsAre("bang", "ting", "gi!"));
}

TEST_F(WordsTest, AFaultNamesItsLine)
{
    const std::pair<const char*, const char*> cases[] = {
        {"1: la", "words.txt: the title is missing"},
        {"title: A\n\n1a: la", "words.txt:3: unknown key \"1a\""},
        {"title: A\nla la", "words.txt:2: expected"},
        {"title: A\n1: la\n1: li", "words.txt:3: picture 1 already has words"},
        {"title: A\n1: la | | li", "words.txt:2: a phrase has nothing to sing"},
    };
    for (const auto& fault : cases)
        EXPECT_THAT([&] { read(fault.first); }, failsWith(fault.second));
}

} // namespace
} // namespace sonarin::content
