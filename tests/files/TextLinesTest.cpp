#include "files/TextLines.h"

#include "files/TestFile.h"
#include "model/Engine.h"

#include <gtest/gtest.h>

// Multi-line fields keep CR LF, as the files of every version hold them; an
// editor gets LF. Text that already holds CR LF or lone CRs (pasted from
// another program) is not given doubled breaks.
TEST(TextLines, MultiLineFieldsHoldCrLfAndEditorsLf) {
    struct Case {
        const char* field;
        const char* editor;
    };
    const Case roundTrips[] = {
        {"", ""},
        {"one line", "one line"},
        {"a\r\nb", "a\nb"},
        {"a\r\n\r\nb\r\n", "a\n\nb\n"},
        {"\r\n", "\n"},
        {"Łódź\r\nul. Piękna 1", "Łódź\nul. Piękna 1"},
    };
    for (const Case& c : roundTrips) {
        EXPECT_EQ(FieldToEditorText(c.field), c.editor) << c.field;
        EXPECT_EQ(EditorTextToField(c.editor), c.field) << c.editor;
    }
    // Whatever the editor holds, every break is one CR LF in the field.
    EXPECT_EQ(EditorTextToField("a\r\nb\rc\nd\n\re"), "a\r\nb\r\nc\r\nd\r\n\r\ne");
    // A lone CR in a field (another program wrote it) is a line break too.
    EXPECT_EQ(FieldToEditorText("a\rb\n"), "a\nb\n");
}

// Text typed in an editor and stored through the field conversion is saved
// with the bytes an earlier version writes: CR LF.
TEST(TextLines, AFieldFromAnEditorSavesWithCrLf) {
    TEngine engine;
    engine.Protocol->Remarks = EditorTextToField("Woda\nnawiercona");
    const std::string image = EncodeTest(engine);
    EXPECT_NE(image.find(std::string("\x10\x00\x00\x00Woda\r\nnawiercona", 20)), std::string::npos);
    TEngine loaded;
    ASSERT_TRUE(DecodeTest(loaded, image).ok);
    EXPECT_EQ(FieldToEditorText(loaded.Protocol->Remarks), "Woda\nnawiercona");
}
