/*
 * Checks the type descriptions made by the DESCRIBE macros: names of enumerators, copying of
 * fields through a Type, and wires that call a method found by name. Gauge is described outside
 * the anonymous namespace and then used through its Type.
 */
#include "engine/describe/conversion.h"
#include "engine/describe/describe.h"
#include "engine/object/containers.h"
#include "tests/support/engine_test.h"

namespace tidelark {
namespace {

enum class Tide { Low, High = 5, default_ };

// As the first base, with a virtual table and a field, this moves the Component part away from the
// start of Gauge. Copying enabled therefore works only if the pointer is adjusted for the base.
struct Labelled {
    virtual ~Labelled() = default;
    int padding = 0;
};

class Gauge : public Labelled, public Component {
public:
    Event<int> onLevel;
    std::string text;
    OrderedMap<Tide, std::vector<std::optional<int>>> readings;

    void setText(std::string_view value) { text = value; }

private:
    DESCRIBED;
    Handle<Node> _needle;
};

} // namespace

DESCRIBE_ENUM(Tide, Low, High, default_);

DESCRIBE(Gauge, Component) {
    FIELDS(onLevel, readings, _needle);
    METHOD(setText);
}

namespace {

using DescribeTest = EngineTest;

TEST_F(DescribeTest, EnumerationsKnowTheirNames) {
    EXPECT_EQ(enumName(Tide::default_), "default");
    EXPECT_EQ(parseEnum<Tide>("High"), Tide::High);
    EXPECT_EQ(parseEnum<Tide>("high"), std::nullopt);
}

TEST_F(DescribeTest, FieldsOfASecondBaseAndNestedContainersAreCopied) {
    Gauge from;
    Gauge to;
    from.setEnabled(false);
    from.readings[Tide::High] = {1, std::nullopt};
    copyValue(*Type::find("Gauge"), &to, &from);
    EXPECT_FALSE(to.enabled());
    EXPECT_EQ(to.readings, from.readings);
}

TEST_F(DescribeTest, ADelayedWireKeepsAndConvertsItsArgument) {
    const auto gauge = Node::create("gauge")->addComponent<Gauge>();
    gauge->onLevel.wires.push_back({gauge, typeOf<Gauge>().findMethods("setText").front(), &typeOf<int>(), {}, 0.5f});
    // Wires are kept when connections are dropped. The int 7 is held for half a second and then
    // converted to the text "7" for setText.
    gauge->onLevel.disconnectAll();
    gauge->onLevel(7);
    EXPECT_EQ(gauge->text, "");
    runSeconds(0.5);
    EXPECT_EQ(gauge->text, "7");
}

} // namespace
} // namespace tidelark
