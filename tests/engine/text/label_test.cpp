/*
 * Puts one label or text input under a canvas, lets frames run so that it is created and laid out,
 * and checks its text, size, mesh and focus. Typing and key presses are reported to Input and take
 * effect in the frames run afterwards, so a test has to run frames between an input and its check.
 */
#include "engine/input/input.h"
#include "engine/text/label.h"
#include "engine/text/text_input.h"
#include "engine/ui/layout/layout.h"
#include "tests/support/engine_test.h"
#include "tests/support/inline_template.h"

namespace tidelark {
namespace {

class LabelTest : public EngineTest {
protected:
    // The child is wrapped in a canvas so that its rectangle and text can be laid out, and frames
    // run before the return so that both are settled. The first T found below the root is
    // returned.
    template <class T>
    Handle<T> make(const std::string& child) {
        const Handle<Node> root = instantiateYaml("{Canvas: , children: [" + child + "]}");
        runFrames();
        return root->getComponentInChildren<T>();
    }

    void type(std::string text) {
        Input::report(TypedInput{std::move(text)});
        runFrames();
    }
};

TEST_F(LabelTest, GrowsAColumnWithItsLines) {
    const auto label =
        make<Label>("{anchor: Top, width: 300, Column: , children: [{Label: {text: Pike, wrap: true}}]}");
    const float oneLine = label->rect().height;
    label->setText("The pike got away from the boat");
    // Applies the new text to the column at once, without a frame in between.
    Layout::update();
    EXPECT_EQ(label->layout().fontSize, 40);
    EXPECT_GT(label->layout().lineCount, 1);
    EXPECT_FLOAT_EQ(label->rect().height, oneLine * float(label->layout().lineCount));
}

TEST_F(LabelTest, PlainTextKeepsItsTagsAsLettersAndItsSize) {
    const auto label = make<Label>("{Label: {text: <b>Pike</b>}}");
    EXPECT_EQ(label->plainText(), "Pike");
    const float height = label->preferredSize().y;

    label->setPlainText("<size=300>Pike</size>");
    EXPECT_EQ(label->plainText(), "<size=300>Pike</size>");
    // The tags count as letters: 10 + 4 + 7 = 21.
    EXPECT_EQ(label->characterCount(), 21);
    EXPECT_FLOAT_EQ(label->preferredSize().y, height);
}

TEST_F(LabelTest, APoseMovesOneCharacterWithItsOutlineUntilTheTextChanges) {
    const auto label = make<Label>("{Label: {text: a b, outline: 0.1}}");
    const std::vector<UiVertex> before = label->mesh().vertices;
    // Two visible characters, each with an outline quad and a face quad of four vertices: 2 * 2 *
    // 4 = 16. The blank has none.
    ASSERT_EQ(before.size(), 16u);

    label->editPose(2).offset.y = 10;
    // Quads alternate between the two letters, so the odd ones, vertices 4 to 7 and 12 to 15,
    // belong to b and move together.
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_NEAR(label->mesh().vertices[i].position.y - before[i].position.y, i / 4 % 2 ? 10 : 0, 1e-3) << i;

    label->setText("c d");
    EXPECT_EQ(label->pose(2).offset.y, 0);
    EXPECT_ANY_THROW(label->editPose(3));
}

TEST_F(LabelTest, AnInputGoesOnFromWhatItsHandlerSetAndEndsWhenSwitchedOff) {
    const auto input = make<TextInput>("{Label: , TextInput: {label: self, digitsOnly: true}}");
    std::vector<std::string> ended;
    // At "123" the handler appends a dash, which digitsOnly does not stop because it comes from
    // setText. The longer text no longer matches the size check, so the handler does not repeat
    // itself, and the next digit lands after the dash.
    input->onValueChanged.connect(input, [input](const std::string& text) {
        if (text.size() == 3) input->setText(text + "-");
    });
    input->onEndEdit.connect(input, [&](const std::string& text) { ended.push_back(text); });

    type("9");
    input->focus();
    type("1a23");
    type("4");
    input->setInteractable(false);
    type("5");
    EXPECT_EQ(ended, std::vector<std::string>{"123-4"});
    EXPECT_FALSE(TextInput::focused());
}

TEST_F(LabelTest, AnInputKeepsTheBackKeyThatEndsItsEditForThatWholeFrame) {
    const auto input = make<TextInput>("{Label: , TextInput: {label: self}}");
    input->focus();
    EXPECT_TRUE(TextInput::takesBack());
    Input::report(KeyInput{Key::Back});
    runFrames();
    // The edit is over but the key stays claimed until the next frame, so other listeners for Back
    // don't act on the same press.
    EXPECT_TRUE(!input->hasFocus() && TextInput::takesBack());
    runFrames();
    EXPECT_FALSE(TextInput::takesBack());
}

} // namespace
} // namespace tidelark
