/*
 * Loads small JSON projects and checks what the content engine builds from them, or which message
 * it throws. A test hands its files to With, which adds a project file and registers Cake and
 * Recipe; the TestRun made from those options must stay alive while the test uses the content.
 * Cake gathers the kinds of field under test, and Recipe is the asset it points to. For broken
 * files FaultOf turns the thrown error into text that can be matched.
 */
#include "engine/content/content.h"

#include <fmt/format.h>

#include "tests/support/test_run.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The values are not positions in the list: Lemon follows -1 and is 0, and Cherry is 7, so a name
// read from JSON must give the declared number.
ENGINE_ENUM(Flavour, Plain = -1, Lemon, Cherry = 7);

struct Recipe {
    static void Describe(Fields<Recipe>& fields) {
        ENGINE_FIELDS(fields, eggs, steps);
        // The check runs once the fields are read, so it sees the loaded eggs and not the default
        // of 1. Its text is reported with the type in front, as "Recipe: too few eggs".
        fields.AfterLoad([](const Recipe& recipe) {
            if (recipe.eggs < 0) throw ContentFault("too few eggs");
        });
    }

    int eggs = 1;
    std::vector<int> steps;
};

struct Cake : Component {
    static void Describe(Fields<Cake>& fields) {
        ENGINE_FIELDS(fields, price, label, flavour, icing, stock, plate, guests, recipe, slice);
    }

    int price = 0;
    std::string label;
    Flavour flavour = Flavour::Plain;
    Color icing;
    std::map<Flavour, int> stock;
    Ref<Object> plate;
    std::vector<Ref<Object>> guests;
    Asset<Recipe> recipe;
    Template<Cake> slice;
};

// emplace leaves an existing key alone, so a caller that passes its own project.json keeps it and
// goes without the layer Gate.
TestRun::Options With(std::map<std::string, std::string> files, std::string settings = "") {
    files.emplace("project.json", R"({"asset": "ProjectSettings", "layers": {"Gate": 8}})");
    return {.registerTypes = [](Registry& registry) { registry.Add<Cake, Recipe>(); },
            .files = std::move(files),
            .settings = std::move(settings),
            .gameContent = false};
}

std::vector<std::string> NamesOf(const auto& objects) {
    std::vector<std::string> names;
    for (const auto& object : objects) names.push_back(object->Name());
    return names;
}

// A fault may surface while the run is made or in the check of all content, so both are inside the
// try. Content without one yields "no fault", which contains none of the expected texts and makes
// the caller's match fail.
std::string FaultOf(TestRun::Options options) {
    try {
        const TestRun run(std::move(options));
        Content::CheckAll();
    } catch (const ContentError& error) {
        return error.what();
    }
    return "no fault";
}

}  // namespace

TEST(Content, ASumComparesListsByTheirItems) {
    TestRun run(With({}));

    Object& built = run.Build(R"({"let": {"a": [1, 2], "b": [1, 2], "c": [1, 3]},
                                  "Cake": {"label": "${a == b} ${a == c} ${a == 0}"}})");

    EXPECT_EQ(built.Get<Cake>().label, "true false false");
}

TEST(Content, ATemplateIsLikeAnotherWithParametersAndChanges) {
    // With tiers 3 the price is 10 * 3 = 30 and Bow's condition is false. "$kind" hands over the
    // parameter itself where "${kind}" puts it into text. In the icing 0.5 scales the colour
    // channels and 0.25 becomes the alpha.
    TestRun run(With({{"cake.json", R"({
        "params": {"tiers": 1, "kind": null},
        "Cake": {"price": "= tiers > 2 ? 10 * tiers : 5", "label": "${kind} x${tiers}", "flavour": "$kind",
                 "icing": "white*0.5/0.25", "stock": {"Cherry": 3}},
        "children": {"Stand": {"children": {"Foot": {}}}, "Candle": {}, "Bow": {"if": "= tiers == 1"}}  // a comment
    })"}}));

    // A child key may be a path that reaches deep into the template, and null takes a child away.
    // Candle goes by null and Bow by its condition, which leaves Stand.
    Object& built = run.Build(R"({"like": "cake", "with": {"tiers": 3, "kind": "Cherry"}, "layer": "Gate",
                                  "children": {"Stand/Foot": {"at": [0, 2, 0]}, "Candle": null}})");

    const Cake& cake = built.Get<Cake>();
    EXPECT_EQ(cake.price, 30);
    EXPECT_EQ(cake.label, "Cherry x3");
    EXPECT_EQ(static_cast<int>(cake.flavour), 7);
    EXPECT_EQ(cake.icing, (Color{0.5f, 0.5f, 0.5f, 0.25f}));
    EXPECT_EQ(cake.stock.at(Flavour::Cherry), 3);
    EXPECT_EQ(built.Layer(), 8);
    EXPECT_THAT(NamesOf(built.Children()), ElementsAre("Stand"));
    EXPECT_EQ(built.FindChild("Stand/Foot")->LocalPosition().y, 2);
}

TEST(Content, ChildrenAndListItemsRepeat) {
    // The list is spliced into the one that asks for it: i is 0 and then 1, n becomes 0 and 10,
    // and so 0, 1, 10, 11 follow the leading 1.
    TestRun run(With({{"steps.json", R"({"params": {"n": 0}, "all": ["$n", "= n + 1"]})"}}));

    // Copies under a plain key are numbered from 0 and shifted by step times that number, so Seat
    // 1 stands at [1, 0, 0] + [0, 0, 2]. A key with a parameter is named by the item instead, and
    // "Seat*" gathers the copies by pattern.
    Object& built = run.Build(R"({
        "Cake": {"guests": "Seat*", "recipe": {"steps": [1, {"like": "steps", "with": {"n": "= i * 10"}, "repeat": {"count": 2}}]}},
        "children": {"Seat": {"at": [1, 0, 0], "repeat": {"count": 2, "step": [0, 0, 2]}},
                     "${who}": {"repeat": {"each": [{"who": "Ann", "x": 4}]}, "at": ["$x", 0, 0]}}})");

    EXPECT_THAT(NamesOf(built.Get<Cake>().guests), ElementsAre("Seat 0", "Seat 1"));
    EXPECT_EQ(built.FindChild("Seat 1")->LocalPosition(), Vec3(1, 0, 2));
    EXPECT_EQ(built.FindChild("Ann")->LocalPosition().x, 4);
    EXPECT_THAT(built.Get<Cake>().recipe->steps, ElementsAre(1, 0, 1, 10, 11));
}

TEST(Content, APathFromTheRootStartsAtTheTemplateItIsWrittenIn) {
    // Both Top objects come from cakes/small and end up with "/Plate". Own keeps the path written
    // in small, which starts at Own; for Shared it is written again in table, so it starts at
    // table.
    TestRun run(With({{"cakes.json", R"({"library": {
        "small": {"children": {"Plate": {}, "Top": {"Cake": {"plate": "/Plate"}}}},
        "table": {"children": {"Plate": {}, "Own": {"like": "cakes/small"},
                               "Shared": {"like": "cakes/small", "children": {"Top": {"Cake": {"plate": "/Plate"}}}}}}}})"}}));

    const Object& table = Content::FindTemplate("cakes/table").Instantiate();

    EXPECT_EQ(table.FindChild("Own/Top")->Get<Cake>().plate->Path(), "table/Own/Plate");
    EXPECT_EQ(table.FindChild("Shared/Top")->Get<Cake>().plate->Path(), "table/Plate");
}

TEST(Content, AssetsAreSharedAndSettingsAreLaidOverThem) {
    TestRun run(With({{"resources/Sponge.json", R"({"asset": "Recipe", "eggs": 2, "steps": [1]})"},
                      {"cake.json", R"({"Cake": {"recipe": "Sponge", "slice": "cake"}})"}},
                     R"({"Sponge": {"eggs": 6}})"));

    const Cake& cake = Content::FindTemplate<Cake>("cake").Instantiate();

    EXPECT_EQ(cake.recipe, Content::FindAsset<Recipe>("Sponge"));
    EXPECT_EQ(cake.recipe->eggs, 6);
    EXPECT_THAT(cake.recipe->steps, ElementsAre(1));
    // The cake template can name itself as its slice without endless building, and slice gives the
    // template, not the copy that Instantiate made.
    EXPECT_NE(cake.slice.Get(), &cake);
    EXPECT_EQ(Content::FindAsset<Recipe>("Missing"), nullptr);
}

TEST(Content, ANamedTemplateIsBuiltWhenFirstUsedAndItsFaultsShowThenOrInTheCheck) {
    const std::map<std::string, std::string> files{
        {"cake.json", R"({"Cake": {"slice": "crumb"}})"},
        {"crumb.json", "{\n\"Cake\": {\"price\": 1.5}\n}"},
        {"plate.json", R"({"Cake": {"slice": "bare"}})"},
        {"bare.json", "{}"},
    };
    {
        TestRun run(With(files));
        const Template<Cake> cake = Content::FindTemplate<Cake>("cake");
        // The reference already tests true while crumb is unbuilt; the fault in it waits for Get.
        EXPECT_TRUE(cake->slice);
        EXPECT_THAT([&] { cake->slice.Get(); },
                    testing::ThrowsMessage<ContentError>(HasSubstr("crumb.json:2: expected a whole number")));
        // A missing component is blamed on plate.json, where the reference is written, because
        // bare.json is valid by itself.
        EXPECT_THAT([&] { Content::FindTemplate<Cake>("plate")->slice.Instantiate(); },
                    testing::ThrowsMessage<ContentError>(HasSubstr("plate.json:1: the template has no Cake")));
    }
    {
        TestRun run(With({{"cake.json", files.at("cake.json")}, {"crumb.json", R"({"Cake": {"price": 3}})"}}));
        const Template<Cake> cake = Content::FindTemplate<Cake>("cake");
        EXPECT_EQ(cake->slice->price, 3);
        EXPECT_EQ(&*cake->slice, &*Content::FindTemplate<Cake>("crumb"));
        EXPECT_EQ(cake->slice.Instantiate().price, 3);
    }
    {
        TestRun run(With(files));
        Content::FindTemplate<Cake>("cake");
        EXPECT_THAT([] { Content::BuildNextNamedTemplate(); },
                    testing::ThrowsMessage<ContentError>(HasSubstr("crumb.json:2")));
        // The template that threw is not tried again, so nothing is left to build.
        EXPECT_FALSE(Content::BuildNextNamedTemplate());
    }
    EXPECT_THAT(FaultOf(With(files)), HasSubstr("crumb.json:2: expected a whole number"));
    EXPECT_THAT(FaultOf(With({{"plate.json", files.at("plate.json")}, {"bare.json", "{}"}})),
                HasSubstr("plate.json:1: the template has no Cake"));
}

TEST(Content, AFaultIsOneLineWithFileLineAndCause) {
    // Two rows need care when changed: division by zero is a fault and not an infinite price, and
    // the row with open parentheses expects the depth limit to strike before their missing ends
    // are noticed.
    const std::pair<const char*, const char*> cases[] = {
        {R"("Cake": {]})", "not JSON"},
        {R"("Pie": {})", R"(unknown component type "Pie")"},
        {R"("Cake": {"cost": 1})", R"(Cake has no field "cost")"},
        {R"("Cake": {"price": 1, "price": 2})", R"("price" is given twice)"},
        {R"("Cake": {"price": 1.5})", "expected a whole number"},
        {R"("Cake": {"price": "= 1 / 0"})", "no finite result"},
        {R"("Cake": {"price": "= ------------------------------------------------------------1"})",
         "nested too deeply"},
        {R"("Cake": {"price": "= 0?0:0?0:0?0:0?0:0?0:0?0:0?0:0?0:0?0:0?0:(((((((((((((((((((((((((((((((((((((((((1"})",
         "nested too deeply"},
        {R"("Cake": {"price": "$cost"})", R"(unknown parameter "cost")"},
        {R"("Cake": {"flavour": "Mint"})", R"(Flavour has no member "Mint")"},
        {R"("Cake": {"icing": "pnik"})", R"(unknown colour "pnik")"},
        {R"("Cake": {"plate": "Nowhere"})", R"("Nowhere" leads to nothing)"},
        {R"("Cake": {"recipe": "nowhere"})", R"(there is no Recipe "nowhere")"},
        {R"("Cake": {"recipe": {"eggs": -1}})", "Recipe: too few eggs"},
        {R"("Cake": {"slice": {}})", "the template has no Cake"},
        {R"("like": "nowhere")", R"(there is no template "nowhere")"},
        {R"("children": {"Again": {"like": "bad"}})", R"("bad" includes itself)"},
        {R"("children": {"Typo/Foot": {}})", R"(there is no object "Typo")"},
        {R"("layer": "Roof")", R"(unknown layer "Roof")"},
        {R"("at": [1])", "expected 3 numbers"},
    };
    for (const auto& [line, fault] : cases) {
        EXPECT_THAT(FaultOf(With({{"bad.json", fmt::format("{{\n{}\n}}", line)}})),
                    HasSubstr(fmt::format("bad.json:2: {}", fault)));
    }
    const std::map<std::string, std::string> sponge{{"resources/Sponge.json", R"({"asset": "Recipe"})"}};
    EXPECT_THAT(FaultOf(With(sponge, R"({"Spnoge": {}})")), HasSubstr("settings.json:1: there is no settings asset"));
    EXPECT_THAT(FaultOf(With(sponge, R"({"Sponge": {"milk": 1}})")), HasSubstr("settings.json:1: Recipe has no field"));
}
