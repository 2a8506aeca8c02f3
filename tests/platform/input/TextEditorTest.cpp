/*
 * Checks how keys, typed text and the system's composition change an editor's text and caret.
 * Decoding of broken UTF-8 is checked as well. Events are handled in order, because an open
 * syllable depends on the letters before it.
 */
#include "platform/input/TextEditor.h"
#include "platform/input/Utf8.h"

#include <gmock/gmock.h>

using namespace Platform;

namespace {

TEST(Utf8Test, RoundTripsAndReplacesWhatIsMalformed) {
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé한🚲")), "aé한🚲");
    // A stray continuation byte, an overlong slash, a surrogate and a cut-off syllable become one
    // replacement character each.
    EXPECT_EQ(DecodeUtf8("\x80|\xC0\xAF|\xED\xA0\x80|\xED\x95"), U"\uFFFD|\uFFFD|\uFFFD|\uFFFD");
}

TEST(TextEditorTest, ComposesHangulFromTheKeys) {
    // In ekfr the last consonant closes the syllable; a vowel after it, as in ekfrl, takes it over
    // to start the next one.
    const std::pair<const char*, const char*> cases[] = {{"wkwjsrj", "자전거"}, {"ekfr", "닭"},   {"ekfrl", "달기"},
                                                         {"Rhkd", "꽝"},        {"rkEk", "가따"}, {"zzkk", "ㅋ카ㅏ"},
                                                         {"gks 1", "한 1"},     {"dml", "의"}};
    for (const auto& [keys, expected] : cases) {
        TextEditor editor;
        editor.Handle(KeyEvent{Key::Hangul});
        editor.Handle(TextEvent{keys});
        EXPECT_EQ(editor.Text(), expected) << keys;
    }
}

TEST(TextEditorTest, BackspaceTakesALetterOfTheOpenSyllableAndThenWholeCharacters) {
    TextEditor editor;
    editor.Handle(TextEvent{"a한ㄷㅏㄹㄱ"});
    for (const char* expected : {"a한달", "a한다", "a한ㄷ", "a한", "a", "", ""}) {
        editor.Handle(KeyEvent{Key::Backspace});
        EXPECT_EQ(editor.Text(), expected);
    }
}

TEST(TextEditorTest, TheSystemsCompositionShowsAtTheCaretUntilItIsReplaced) {
    TextEditor editor;
    editor.SetText("ab");
    editor.Handle(KeyEvent{Key::LeftArrow});
    editor.Handle(CompositionEvent{"하"});
    EXPECT_EQ(editor.Text(), "a하b");
    editor.Handle(TextEvent{"한"});
    EXPECT_EQ(editor.Text(), "a한b");
    EXPECT_EQ(editor.Caret(), 2u);
}

TEST(TextEditorTest, LimitAndFilterGoByCodePoint) {
    TextEditor editor;
    editor.maxLength = 3;
    editor.accepts = [](char32_t character) { return character != U'!'; };
    // The refused characters use up no room. The vowel after ㄹ would move that letter into a
    // fourth syllable, which does not fit, so 다 stays behind as a closed character.
    editor.Handle(TextEvent{"가!\n나ㄷㅏㄹㅏ마"});
    EXPECT_EQ(editor.Text(), "가나다");
    editor.Handle(KeyEvent{Key::Backspace});
    EXPECT_EQ(editor.Text(), "가나");
}

} // namespace
