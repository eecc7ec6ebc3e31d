// MKStringTokenizer::MKStrTokR.

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tavrel/tokenizer.h>

namespace {

// Takes every token of `buffer` with one delimiter set, the first call on the buffer and
// the rest continuing.
std::vector<std::string> all_tokens(MKStringTokenizer& tok, char* buffer, const char* delims)
{
    std::vector<std::string> out;
    for (char* t = tok.MKStrTokR(buffer, delims); t != nullptr; t = tok.MKStrTokR(nullptr, delims))
        out.emplace_back(t);
    return out;
}

TEST(StringTokenizer, OverwritesOnlyTheDelimiterEndingEachToken)
{
    char buffer[] = "  a,b,,c  ";
    MKStringTokenizer tok;
    EXPECT_EQ(all_tokens(tok, buffer, " ,"), (std::vector<std::string>{"a", "b", "c"}));
    // The comma after a, the first comma after b and the first blank after c became zero
    // bytes; the other characters, terminator included, are as they were.
    const std::string expected("  a\0b\0,c\0 \0", 11);
    EXPECT_EQ(std::string(buffer, sizeof buffer), expected);
    EXPECT_EQ(tok.MKStrTokR(nullptr, " ,"), nullptr);
    EXPECT_EQ(tok.MKStrTokR(nullptr, ""), nullptr);
}

TEST(StringTokenizer, TokenSequences)
{
    struct Case {
        const char* what;
        const char* text;
        const char* delims;
        std::vector<std::string> tokens;
    };
    const Case cases[] = {
        {"empty string", "", " ", {}},
        {"only delimiters", " ,, ", " ,", {}},
        {"no delimiter in the string", "abc", ",", {"abc"}},
        {"empty delimiter set: one token", " a b ", "", {" a b "}},
        {"delimiter at the very end", "a;", ";", {"a"}},
        {"bytes above 127 as delimiters",
         "x\xff"
         "y\xfe\xffz",
         "\xff\xfe",
         {"x", "y", "z"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text(c.text);
        MKStringTokenizer tok;
        EXPECT_EQ(all_tokens(tok, &text[0], c.delims), c.tokens);
        EXPECT_EQ(tok.MKStrTokR(nullptr, c.delims), nullptr);
    }
}

TEST(StringTokenizer, NeverGivenAString)
{
    MKStringTokenizer tok;
    EXPECT_EQ(tok.MKStrTokR(nullptr, " "), nullptr);
}

TEST(StringTokenizer, DelimitersMayChangeBetweenCalls)
{
    char buffer[] = "a=b;c";
    MKStringTokenizer tok;
    EXPECT_STREQ(tok.MKStrTokR(buffer, "="), "a");
    EXPECT_STREQ(tok.MKStrTokR(nullptr, ";"), "b");
    EXPECT_STREQ(tok.MKStrTokR(nullptr, ";"), "c");
    EXPECT_EQ(tok.MKStrTokR(nullptr, ";"), nullptr);
}

TEST(StringTokenizer, NewStringRestarts)
{
    char first[] = "one two three";
    char second[] = "x y";
    MKStringTokenizer tok;
    EXPECT_STREQ(tok.MKStrTokR(first, " "), "one");
    EXPECT_STREQ(tok.MKStrTokR(second, " "), "x");
    EXPECT_STREQ(tok.MKStrTokR(nullptr, " "), "y");
    EXPECT_EQ(tok.MKStrTokR(nullptr, " "), nullptr);
    // Restarting on the rest of the first string, which still holds "two three".
    EXPECT_STREQ(tok.MKStrTokR(first + 4, " "), "two");
    EXPECT_STREQ(tok.MKStrTokR(nullptr, " "), "three");
}

TEST(StringTokenizer, TwoTokenizersInterleaved)
{
    char left[] = "a b c";
    char right[] = "1,2,3";
    MKStringTokenizer l, r;
    // Each token points into its own buffer.
    char* t = l.MKStrTokR(left, " ");
    EXPECT_EQ(t, left);
    t = r.MKStrTokR(right, ",");
    EXPECT_EQ(t, right);
    EXPECT_STREQ(l.MKStrTokR(nullptr, " "), "b");
    EXPECT_STREQ(r.MKStrTokR(nullptr, ","), "2");
    EXPECT_STREQ(l.MKStrTokR(nullptr, " "), "c");
    EXPECT_STREQ(r.MKStrTokR(nullptr, ","), "3");
    EXPECT_EQ(l.MKStrTokR(nullptr, " "), nullptr);
    EXPECT_EQ(r.MKStrTokR(nullptr, ","), nullptr);
    EXPECT_STREQ(left, "a");
    EXPECT_STREQ(right, "1");
}

}  // namespace
