/*
 * Draws small scenes and compares pixels, draw calls and repainted areas with numbers worked out
 * by hand. Most tests build nodes in the fixture's scene and read single pixels in world
 * coordinates, where y runs upwards; captured images are read by rows from the top. The
 * kept-program tests open a new graphics context for each start and compare what it loaded or
 * compiled with the files left by the start before. The damage tests check that repainting only
 * the changes is enough and stays cheap. The last tests check plain calculations that need no
 * scene.
 */
#include "engine/core/Background.h"
#include "engine/files/Files.h"
#include "engine/render/KeptPrograms.h"
#include "engine/render/RecentDamage.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "tests/engine/EngineFixture.h"

#include <SDL.h>

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <random>

namespace engine {

// Found by the test library beside the type.
void PrintTo(const Programs::Tally& tally, std::ostream* out)
{
    *out << fmt::format("{{loaded {}, compiled {}, refused {}}}", tally.loaded, tally.compiled, tally.refused);
}

namespace {

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kBlue{0, 0, 255};

class RenderTest : public EngineFixture {
protected:
    Sprite* square(Rgba color, float side = 100) { return Sprite::create(solidFrame({side, side}, color)); }

    static SpriteFrame painted(int side, const std::function<Rgba(int column, int row)>& paint)
    {
        Image image{side, side, {}};
        // The pixels go row by row from the top, so the remainder is the column and the quotient
        // the row.
        for (int i = 0; i < side * side; ++i) {
            const Rgba color = paint(i % side, i / side);
            image.pixels.insert(image.pixels.end(), {color.r, color.g, color.b, color.a});
        }
        return SpriteFrame::whole(Texture::fromImage(image));
    }

    /// Red at the top left, green at the top right, blue below.
    static SpriteFrame quadrants()
    {
        return painted(20, [](int column, int row) {
            return withAlpha(row >= 10 ? kBlue : column < 10 ? kRed : kGreen);
        });
    }

    static DrawNode* rectangle(const Rect& rect)
    {
        DrawNode* const node = DrawNode::create();
        node->fillRect(rect, withAlpha(kWhite));
        return node;
    }
};

TEST_F(RenderTest, SpritesAreUprightAndCanBeFlippedTurnedStretchedAndCut)
{
    Sprite* const sprite = add(Sprite::create(quadrants()), {100, 100});
    // The sprite spans 90 to 110 both ways, so this point lies in its upper left quarter, and the
    // next in the lower half.
    EXPECT_EQ(pixelAt({95, 105}), kRed);
    EXPECT_EQ(pixelAt({95, 95}), kBlue);
    sprite->setFlippedX(true);
    EXPECT_EQ(pixelAt({95, 105}), kGreen);
    sprite->setFlippedX(false);
    sprite->setRotation(90);
    // A quarter turn clockwise brings the upper right corner to the lower right, where this point
    // lies.
    EXPECT_EQ(pixelAt({105, 95}), kGreen);
    sprite->setRotation(0);
    sprite->setContentSize({200, 20});
    EXPECT_EQ(pixelAt({190, 105}), kGreen);
    // Cuts out the green quarter. This also gives up the stretched size, so (190, 105) is outside
    // the sprite again.
    sprite->setTextureRect({10, 0, 10, 10});
    EXPECT_EQ(pixelAt({98, 98}), kGreen);
    EXPECT_EQ(pixelAt({190, 105}), kBlack);
}

TEST_F(RenderTest, APictureDrawnFarBelowItsSizeIsAveraged)
{
    const auto stripes = [] {
        return painted(312, [](int column, int) { return withAlpha(column % 4 == 0 ? kWhite : kBlack); });
    };
    add(Sprite::create(stripes()), {100, 100})->setScale(0.25f);
    // At a quarter of the size one shown pixel covers four columns, one of them white: 255 / 4 is
    // about 64.
    EXPECT_TRUE(isNear(pixelAt({100, 100}), {64, 64, 64}));

    // One that was shown at its size first, and so has only the graphics card's copy of its pixels left.
    Sprite* const later = add(Sprite::create(stripes()), {400, 200});
    pixelAt({400, 200});
    later->setScale(0.25f);
    EXPECT_TRUE(isNear(pixelAt({400, 200}), {64, 64, 64}));
}

TEST_F(RenderTest, OpacityTintAndAdditiveBlendingMix)
{
    add(ColorLayer::create({0, 0, 200, 255}));
    add(square({255, 0, 0, 128}), {100, 100});
    Sprite* const faded = add(square(withAlpha(kWhite)), {300, 100});
    faded->setColor(kGreen);
    faded->setOpacity(64);
    add(square({100, 0, 100, 255}), {500, 100})->setBlend(kBlendAdditive);

    // Red at 128 leaves about half of the blue: 200 * 127 / 255 is about 100. The tinted square at
    // 64 leaves 200 * 191 / 255, about 150. The additive one gives 200 + 100, which stops at 255.
    EXPECT_TRUE(isNear(pixelAt({100, 100}), {128, 0, 100}));
    EXPECT_TRUE(isNear(pixelAt({300, 100}), {0, 64, 150}));
    EXPECT_TRUE(isNear(pixelAt({500, 100}), {100, 0, 255}));
}

TEST_F(RenderTest, ColourAndOpacityCascadeOnlyOnRequest)
{
    Sprite* const parent = add(square(withAlpha(kRed)), {50, 50});
    // The child is centred on the parent's lower left corner, the world's origin, so both cover
    // (20, 20).
    parent->addChild(square(withAlpha(kWhite)), -1);
    EXPECT_EQ(pixelAt({20, 20}), kRed) << "a child below zero lies behind its parent";
    // Without cascading, the hidden green parent leaves its child white and visible. Cascading the
    // colour turns white into green, and cascading the opacity then hides the child too.
    parent->setOpacity(0);
    parent->setColor(kGreen);
    EXPECT_EQ(pixelAt({20, 20}), kWhite);
    parent->setCascadeColor(true);
    EXPECT_EQ(pixelAt({20, 20}), kGreen);
    parent->setCascadeOpacity(true);
    EXPECT_EQ(pixelAt({20, 20}), kBlack);
}

TEST_F(RenderTest, DestinationAlphaCutsRoundPicturesAndStaysOffTheScreen)
{
    add(ColorLayer::create(withAlpha(kBlue)));
    add(ColorLayer::create({0, 0, 255, 100})); // Translucent drawing must not open a hole.
    // Only the alpha of this picture matters for the cut: opaque within 50 of the centre, clear in
    // the corners.
    const SpriteFrame disc =
        painted(100, [](int x, int y) { return withAlpha(kBlack, Vec2(x - 50, y - 50).length() < 50 ? 255 : 0); });
    // Each disc cuts its shape into the destination's alpha, and the square after it appears only
    // in that hole and closes it. The second square overlaps the first disc, so if the first hole
    // stayed open, green would get into the red picture.
    for (const auto& [x, color] : {std::pair(100, kRed), std::pair(160, kGreen)}) {
        add(Sprite::create(disc), {x, 100})->setBlend(kBlendCutHole);
        add(square(withAlpha(color)), {x, 100})->setBlend(kBlendFillHole);
    }
    add(Sprite::create(disc), {400, 100})->setBlend(kBlendCutHole);

    EXPECT_EQ(pixelAt({80, 100}), kRed);
    // This point is 45 to the left and 45 up from the first centre, about 64 away, so it lies in a
    // corner outside the disc.
    EXPECT_EQ(pixelAt({55, 145}), kBlue);
    EXPECT_EQ(pixelAt({160, 100}), kGreen);
    // From the first centre this is 13 across and 40 up, about 42 away and inside. From the second
    // it is 47 across and 40 up, about 62 away and outside that disc, though under its square.
    EXPECT_EQ(pixelAt({113, 140}), kRed) << "under the corner of the second picture";
    // The last disc's hole was never filled, yet the captured picture is opaque there. Rows count
    // from the top, so a height of 100 is row 720 - 100.
    EXPECT_EQ(Director::instance().captureScreen().pixelAt(400, 620).a, kOpaque);
}

TEST_F(RenderTest, ClippingNestsAndEndsWithItsNode)
{
    ClippingNode* const outer = add(ClippingNode::create(rectangle({0, 0, 200, 200})), {100, 100});
    // Lies in the outer node, so in the world it spans 200 to 500, of which the outer clip leaves
    // 200 to 300. That is why (250, 250) is green, while (350, 350), inside this shape alone,
    // stays black.
    ClippingNode* const inner = ClippingNode::create(rectangle({100, 100, 300, 300}));
    outer->addChild(ColorLayer::create(withAlpha(kRed)));
    outer->addChild(inner);
    inner->addChild(ColorLayer::create(withAlpha(kGreen)));
    add(ClippingNode::create(rectangle({600, 0, 50, 50})))->addChild(ColorLayer::create(withAlpha(kBlue)));
    // Comes after all the clips and lies outside each of them, so it shows only if they have
    // ended.
    add(square(withAlpha(kWhite)), {800, 100});

    EXPECT_EQ(pixelAt({150, 150}), kRed);
    EXPECT_EQ(pixelAt({250, 250}), kGreen);
    EXPECT_EQ(pixelAt({350, 350}), kBlack);
    EXPECT_EQ(pixelAt({625, 25}), kBlue);
    EXPECT_EQ(pixelAt({800, 100}), kWhite);
}

TEST_F(RenderTest, AClipThatComesAfterPicturesWithoutOneStillClips)
{
    add(square(withAlpha(kWhite)), {800, 100});
    // Reading the pixel draws a frame without any clip, so what clipping needs has to be made
    // ready when the first clip turns up later.
    EXPECT_EQ(pixelAt({800, 100}), kWhite);

    add(ClippingNode::create(rectangle({0, 0, 200, 200})), {100, 100})->addChild(ColorLayer::create(withAlpha(kRed)));
    EXPECT_EQ(pixelAt({150, 150}), kRed);
    EXPECT_EQ(pixelAt({350, 350}), kBlack);
    EXPECT_EQ(pixelAt({800, 100}), kWhite);
}

TEST_F(RenderTest, NineSliceKeepsItsCorners)
{
    const auto isRim = [](int at) { return at < 4 || at >= 26; };
    NineSlice* const panel = add(
        NineSlice::create(painted(30, [&](int x, int y) { return withAlpha(isRim(x) || isRim(y) ? kRed : kBlue); })),
        {200, 100});
    panel->setContentSize({400, 200});
    // The panel spans 0 to 400 and 0 to 200, and its rim is still 4 wide. Had the whole picture
    // been stretched, the left rim would be 4 * 400 / 30, about 53 wide, and x = 5 would be red.
    EXPECT_EQ(pixelAt({3, 100}), kRed);
    EXPECT_EQ(pixelAt({5, 100}), kBlue);
    EXPECT_EQ(pixelAt({200, 197}), kRed);
    EXPECT_EQ(pixelAt({200, 194}), kBlue);
    // The rectangle is the part that stretches. Its columns 0 to 19 now fill 390 of the 400, so
    // the 4 columns of the left rim become 78 wide. The last 10 columns keep their size, so x =
    // 394 shows column 24, short of the right rim that begins at 26.
    panel->setCapInsets({0, 10, 20, 10});
    EXPECT_EQ(pixelAt({50, 100}), kRed) << "the left rim now stretches";
    EXPECT_EQ(pixelAt({394, 100}), kBlue);
}

TEST_F(RenderTest, RadialProgressFillsClockwiseFromTheTop)
{
    RadialProgress* const ring = add(RadialProgress::create(square(withAlpha(kWhite))), {100, 100});
    ring->setColor(kGreen);
    EXPECT_EQ(pixelAt({105, 140}), kBlack);
    // 40 percent is 144 degrees. The points below lie at 45, 135, about 166 and about 353 degrees
    // clockwise from the top, so the first two are filled and the others are not.
    ring->setPercentage(40);
    EXPECT_EQ(pixelAt({147, 147}), kGreen);
    EXPECT_EQ(pixelAt({140, 60}), kGreen);
    EXPECT_EQ(pixelAt({110, 60}), kBlack);
    EXPECT_EQ(pixelAt({95, 140}), kBlack);
    // More than 100 percent counts as full.
    ring->setPercentage(120);
    EXPECT_EQ(pixelAt({95, 140}), kGreen);
}

TEST_F(RenderTest, SegmentsHaveRoundEndsAndEvenTranslucency)
{
    // 20 is the distance from the line to the edge. The point 17 beyond the end lies in the round
    // cap, while (83, 117), about 24 from the end, is outside it. At (200, 100) the cap meets the
    // bar; if the two were blended one over the other, it would be brighter than 128.
    add(DrawNode::create())->fillSegment({100, 100}, {200, 100}, 20, {255, 255, 255, 128});
    for (const Vec2 inside : {Vec2(150, 117), Vec2(83, 100), Vec2(200, 100)})
        EXPECT_TRUE(isNear(pixelAt(inside), {128, 128, 128})) << inside;
    EXPECT_EQ(pixelAt({83, 117}), kBlack);
}

TEST_F(RenderTest, ACustomShaderReplacesTheStandardOneUnlessItIsBroken)
{
    writeFile("swap.vsh", "attribute vec4 a_position; attribute vec2 a_texCoord; uniform mat4 u_projection;"
                          "varying vec2 uv; void main() { gl_Position = u_projection * a_position; uv = a_texCoord; }");
    writeFile("swap.fsh", "varying mediump vec2 uv; uniform sampler2D u_texture;"
                          "void main() { gl_FragColor = texture2D(u_texture, uv).bgra; }");
    add(square(withAlpha(kRed)), {100, 100})->setShader(Shader::fromFiles("swap.vsh", "swap.fsh"));
    // Source that does not compile leaves the sprite with the standard shader, so it still appears
    // in red. A file that is missing gives no shader at all.
    add(square(withAlpha(kRed)), {300, 100})->setShader(Shader::fromSource("nonsense", ""));
    EXPECT_EQ(pixelAt({100, 100}), kBlue);
    EXPECT_EQ(pixelAt({300, 100}), kRed);
    EXPECT_FALSE(Shader::fromFiles("swap.vsh", "absent.fsh"));
}

/// Starts that draw the same picture, each in a new graphics context, which has no programs of the one before.
class KeptProgramsTest : public RenderTest {
protected:
    struct Start {
        std::vector<std::uint8_t> picture;
        Programs::Tally tally;
    };

    KeptProgramsTest() { writeSwapShader("bgra"); }

    /// The custom shader swaps two colours.
    void writeSwapShader(std::string_view swizzle)
    {
        writeFile("swap.vsh",
                  "attribute vec4 a_position; attribute vec2 a_texCoord; uniform mat4 u_projection;"
                  "varying vec2 uv; void main() { gl_Position = u_projection * a_position; uv = a_texCoord; }");
        writeFile("swap.fsh", fmt::format("varying mediump vec2 uv; uniform sampler2D u_texture;"
                                          "void main() {{ gl_FragColor = texture2D(u_texture, uv).{}; }}",
                                          swizzle));
    }

    /// Waits for what the start wrote or swept.
    Start start()
    {
        // Closing the screen ends the graphics context and its programs, so the next drawing has
        // to compile them or load kept files. The scene is then built afresh, and the custom
        // shader is read from its files again, so changed sources take effect.
        Screen::close();
        scene()->removeAllChildren();
        add(square(withAlpha(kRed)), {100, 100});
        add(square(withAlpha(kGreen, 128)), {300, 100})->setBlend(kBlendAdditive);
        add(Sprite::create(quadrants()), {500, 100});
        add(square(withAlpha(kRed)), {700, 100})->setShader(Shader::fromFiles("swap.vsh", "swap.fsh"));
        // Values in braces are evaluated from left to right, so the tally is read after the
        // picture was drawn. It would be wrong the other way round, as drawing is what loads and
        // compiles programs.
        Start start{Director::instance().captureScreen().pixels, Screen::current()->getRenderer().programs().tally()};
        background::waitUntilIdle();
        return start;
    }

    static std::string folder() { return files::writablePath() + "programs/"; }

    /// Rewrites every kept file.
    static void spoilEach(const std::function<void(std::string& file)>& spoil)
    {
        for (const std::string& name : files::list(folder())) {
            std::string file = files::read(folder() + name).value_or("");
            spoil(file);
            // On failure this returns from the helper only, and the calling test goes on with its
            // next line.
            ASSERT_TRUE(files::write(folder() + name, file));
        }
    }

    /// Where the parts of a file of the current form lie: after the head come the format, the length, the checksum
    /// and the binary.
    static std::size_t headEnd(const std::string& file) { return file.find('\0', file.find('\0') + 1) + 1; }
    static std::size_t checksumAt(const std::string& file)
    {
        // Skips the format, which takes 4 bytes, and the length, which takes 8.
        return headEnd(file) + sizeof(std::uint32_t) + sizeof(std::uint64_t);
    }
    // The checksum takes 16 bytes.
    static std::size_t binaryAt(const std::string& file) { return checksumAt(file) + 16; }
};

TEST_F(KeptProgramsTest, AStartLoadsTheProgramsThatTheOneBeforeKept)
{
    const Start first = start();
    ASSERT_FALSE(first.picture.empty());
    ASSERT_GT(first.tally.compiled, 1);
    EXPECT_EQ(first.tally.loaded, 0);
    // Each compiled program must have left one file. A driver that gives no program binaries fails
    // here, and not later with a tally that is harder to understand.
    ASSERT_EQ(std::ssize(files::list(folder())), first.tally.compiled) << "this driver keeps no programs";

    const Start second = start();
    EXPECT_EQ(second.picture, first.picture);
    // Comparing the whole tally shows that nothing was compiled besides, and that no kept program
    // was refused.
    EXPECT_EQ(second.tally, (Programs::Tally{.loaded = first.tally.compiled}));
}

TEST_F(KeptProgramsTest, AKeptProgramThatIsNotWhollyAsItWasWrittenIsCompiledAgainAndNeverReachesTheDriver)
{
    // Heads differ in length, so the places to spoil are worked out for each file. The middle
    // between the binary's start and the file's end lies within the binary, and 8 bytes before the
    // checksum is the first byte of the length.
    const std::vector<std::pair<std::string, std::function<void(std::string&)>>> spoilings{
        {"a byte of the binary changed", [](std::string& file) { file[(binaryAt(file) + file.size()) / 2] ^= 0x5a; }},
        {"the binary's end lost", [](std::string& file) { file.resize((binaryAt(file) + file.size()) / 2); }},
        {"only its last byte lost", [](std::string& file) { file.pop_back(); }},
        {"the checksum changed", [](std::string& file) { file[checksumAt(file)] ^= 0x01; }},
        {"the length changed", [](std::string& file) { file[checksumAt(file) - sizeof(std::uint64_t)] ^= 0x01; }},
        {"the earlier form, with no mark", [](std::string& file) { file.erase(0, file.find('\n') + 1); }},
        {"empty", [](std::string& file) { file.clear(); }},
    };
    const Start compiled = start();
    ASSERT_EQ(std::ssize(files::list(folder())), compiled.tally.compiled) << "this driver keeps no programs";
    // The second start of a round must load everything, so each round leaves whole files for the
    // next. The spoilings need that, since they look for the parts of a sound file.
    for (const auto& [spoiling, spoil] : spoilings) {
        SCOPED_TRACE(spoiling);
        spoilEach(spoil);
        const Start again = start();
        EXPECT_EQ(again.picture, compiled.picture);
        // No program is loaded and none counts as refused: the damage is noticed while the file is
        // read, and the program is simply compiled. The picture stays the same throughout.
        EXPECT_EQ(again.tally, (Programs::Tally{.compiled = compiled.tally.compiled}));
        // Each was replaced.
        EXPECT_EQ(start().tally, (Programs::Tally{.loaded = compiled.tally.compiled}));
    }
}

TEST_F(KeptProgramsTest, TheFolderKeepsOnlyWhatTheCurrentSourcesMake)
{
    const Start first = start();
    const std::vector<std::string> kept = files::list(folder());
    ASSERT_EQ(std::ssize(kept), first.tally.compiled) << "this driver keeps no programs";

    // Another engine's standard program, sound in every other way.
    std::string older;
    // Looks for a program whose head names no vertex shader file, which tells a standard program
    // from the custom one.
    for (const std::string& name : kept) {
        const std::string file = files::read(folder() + name).value_or("");
        const auto sourceFiles = keptSourceFilesIn(file);
        ASSERT_TRUE(sourceFiles);
        if (!sourceFiles->vertex.empty())
            continue;
        std::string head = file.substr(0, headEnd(file));
        // Overwrites one letter, so the source text differs from the current one while the head
        // keeps its length. The file is then put together again around the changed head, with the
        // original binary.
        head.replace(head.find("gl_FragColor"), 1, " ");
        older = keptFile(head, 0, file.substr(binaryAt(file)));
        break;
    }
    ASSERT_FALSE(older.empty());
    ASSERT_TRUE(files::write(folder() + "00000000000000aa", older));
    ASSERT_TRUE(files::write(folder() + "00000000000000bb", "a file of the earlier form"));
    ASSERT_TRUE(files::write(folder() + "00000000000000cc.Xy12Z9", "a draft"));
    ASSERT_TRUE(files::write(folder() + "inner/00000000000000dd", "a stray"));
    // The custom shader's sources change, and with them its picture.
    writeSwapShader("grba");

    const Start changed = start();
    EXPECT_NE(changed.picture, first.picture);
    // Only the custom program has to be compiled, as its sources are new; the standard ones still
    // match their files.
    EXPECT_EQ(changed.tally, (Programs::Tally{.loaded = first.tally.compiled - 1, .compiled = 1}));
    const std::vector<std::string> now = files::list(folder());
    // One file went and one came for the custom shader, so an equal count means that none of the
    // files planted above is still listed.
    EXPECT_EQ(now.size(), kept.size());
    std::vector<std::string> gone;
    // The algorithm needs both lists in ascending order, so this relies on files::list giving the
    // names sorted.
    std::ranges::set_difference(kept, now, std::back_inserter(gone));
    EXPECT_EQ(gone.size(), 1U) << "the custom shader's program of its earlier sources";
    EXPECT_EQ(start().tally, (Programs::Tally{.loaded = first.tally.compiled}));
}

TEST_F(RenderTest, NodesRenderIntoAnUprightTexture)
{
    Sprite* const source = Sprite::create(quadrants());
    source->setPosition(10, 10);
    add(ColorLayer::create(withAlpha(kWhite)));
    // The source fills the left half of the texture, which is shown at its own size from (0, 0) to
    // (40, 20). Its red corner must stay on top, and the empty right half must let the white layer
    // through.
    add(Sprite::create(SpriteFrame::whole(renderToTexture({40, 20}, {source}))), {20, 10});
    EXPECT_EQ(pixelAt({5, 15}), kRed);
    EXPECT_EQ(pixelAt({5, 5}), kBlue);
    EXPECT_EQ(pixelAt({30, 10}), kWhite);
}

TEST_F(RenderTest, LabelsAndSpritesOfSeveralAtlasesShareDrawCalls)
{
    std::vector<SpriteFrame> atlases;
    for (std::uint8_t i = 0; i < 7; ++i)
        atlases.push_back(solidFrame({10, 10}, {static_cast<std::uint8_t>(30 * i), 9, 9}));
    // Neighbours in the drawing order differ in texture: the atlas changes with each sprite, and a
    // label comes between. With one texture to a batch, these 120 nodes would take about 120
    // calls.
    for (std::size_t i = 0; i < 60; ++i) {
        add(Sprite::create(atlases[i % 7]), {20 + 20 * i, 20});
        add(Label::create("Player " + std::to_string(i)), {20 + 20 * i, 100});
    }
    EXPECT_LE(drawCalls(), 12u);
    // The red part names the atlas, so a sprite drawn with the wrong texture of its batch would be
    // noticed.
    for (std::uint8_t i = 0; i < 7; ++i)
        EXPECT_EQ(pixelAt({20 + 20 * i, 20}).r, 30 * i);

    add(square(withAlpha(kGreen), 500), {500, 400});
    EXPECT_EQ(Director::instance().buildDrawList().getBatches().back().textureCount, 1u)
        << "a large picture goes alone";
}

TEST_F(RenderTest, AFrameThatLooksLikeTheLastIsNotDrawnAgain)
{
    Director& director = Director::instance();
    Label* const label = add(Label::create("11"), {100, 100});
    EXPECT_TRUE(director.present());
    // Spans -550 to -450 and so lies wholly off the screen; the scene has changed, but the picture
    // has not.
    add(square(withAlpha(kRed)), {-500, 0});
    step();
    EXPECT_FALSE(director.present());

    label->setPositionX(110);
    EXPECT_TRUE(director.present());
    label->setText("88");
    director.present();
    label->setText("99"); // The same quad on the same part of the text texture.
    EXPECT_TRUE(director.present());
    // Forces one frame although nothing changed; the one after it is skipped again.
    director.invalidate();
    EXPECT_TRUE(director.present());
    EXPECT_FALSE(director.present());
}

TEST_F(RenderTest, RepaintingOnlyTheChangesGivesTheSamePictureAsPaintingAll)
{
    // The fixed seed repeats the same changes in each run, so a frame that fails can be looked
    // into again.
    std::mt19937 random(1);
    // Gives multiples of 1/8 from 0 to just below the limit, so nodes also land between whole
    // pixels.
    const auto upTo = [&](unsigned limit) { return static_cast<float>(random() % (limit * 8)) / 8; };
    const auto somewhere = [&] { return Vec2{upTo(1280), upTo(720)}; };
    add(ColorLayer::create(withAlpha(kBlue)));
    Label* const label = add(Label::create("0", 40), {640, 360});
    Node* const clip = add(ClippingNode::create(square(withAlpha(kWhite), 300)), {400, 300});
    std::vector<Sprite*> sprites;
    for (int i = 0; i < 24; ++i) {
        sprites.push_back(square({static_cast<std::uint8_t>(10 * i), 200, 0, 160}, 20 + upTo(100)));
        // Sprites 0, 6, 12 and 18 go into the clip, the others straight into the scene. The cast
        // gives both branches the type void.
        i % 6 == 0 ? clip->addChild(sprites.back()) : void(add(sprites.back(), somewhere()));
    }

    const std::function<void(Sprite&)> changes[] = {
        [&](Sprite& sprite) {
            // Inside the clip a position counts from the clip's own origin, so a place anywhere on
            // the screen would often be cut away.
            sprite.setPosition(sprite.getParent() == clip ? Vec2{upTo(200), 0} : somewhere());
        },
        [&](Sprite& sprite) { sprite.setRotation(upTo(360)); },
        [&](Sprite& sprite) { sprite.setVisible(!sprite.isVisible()); },
        [&](Sprite& sprite) { sprite.setZOrder(static_cast<int>(upTo(5))); },
        [&](Sprite& sprite) { sprite.setColor(random() % 2 ? kRed : kGreen); },
        [&](Sprite& sprite) { sprite.setBlend(random() % 2 ? kBlendAdditive : kBlendNormal); },
        [&](Sprite& sprite) {
            sprite.setFrame(solidFrame(sprite.getContentSize(), withAlpha(random() % 2 ? kRed : kWhite)));
        },
        [&](Sprite&) { label->setText(std::to_string(random() % 10)); },
        [&](Sprite&) { clip->setPosition(somewhere()); },
    };
    Director& director = Director::instance();
    const Rect window{{}, Screen::acquire(director.getFrameSize())->getPixelSize()};
    for (std::size_t frame = 0; frame < 45; ++frame) {
        // Makes 1, 4, 7 or 10 changes of one kind in a frame. With nine kinds over 45 frames, each
        // kind comes five times and meets all four of these counts.
        for (std::size_t i = 0; i <= frame % 4 * 3; ++i)
            changes[frame % std::size(changes)](*sprites[random() % sprites.size()]);
        // A shown picture reaches the window through a copy of the changes alone, which a capture may not use.
        const Image patched =
            frame % 3 == 0 ? director.captureScreen() : (director.present(), Renderer::readPixels(window));
        const Image whole = Screen::current()->getRenderer().drawToImage(director.buildDrawList());
        // Stops at the first difference, because each later picture is patched onto the one
        // before.
        ASSERT_TRUE(patched.pixels == whole.pixels) << "frame " << frame;
    }
}

TEST_F(RenderTest, AfterTheWindowChangesSizeItGetsTheWholePictureAtItsNewPlaceWithBlackBars)
{
    add(ColorLayer::create(withAlpha(kBlue)));
    Director& director = Director::instance();
    ASSERT_TRUE(director.present());
    SDL_Window* const window = SDL_GL_GetCurrentWindow();
    ASSERT_NE(window, nullptr);

    // Half as wide, the picture is half as large with bars above and below it; then a lower window only moves it.
    for (const int height : {700, 680}) {
        SDL_SetWindowSize(window, 640, height);
        ASSERT_EQ(Screen::current()->getPixelSize(), Size(640, height));
        // The scene itself has not changed, so without this the frame could be skipped as equal to
        // the last.
        director.invalidate(); // as the main loop does when the window's size changes
        director.present();
        const Image shown = Renderer::readPixels({{}, {640, height}});
        // At a width of 640 the picture is 360 high. A window of 700 leaves 170 rows above it and
        // one of 680 leaves 160. The rows tested lie 5 to either side of the picture's upper and
        // lower edges.
        const int top = (height - 360) / 2;
        for (const auto& [row, color] : {std::pair(top - 5, kBlack), std::pair(top + 5, kBlue),
                                         std::pair(top + 355, kBlue), std::pair(top + 365, kBlack)})
            EXPECT_EQ(shown.pixelAt(320, row).rgb(), color) << "row " << row << " of " << height;
    }
    // Gives the window back its size for the tests that follow.
    SDL_SetWindowSize(window, 1280, 720);
}

TEST_F(RenderTest, ASmallChangeRepaintsLittleAndManyTakeNoMoreDrawCalls)
{
    Damage damage;
    // Each call compares the scene with that of the call before and then takes it as the new
    // starting point, so a second call without a change finds nothing.
    const auto patches = [&] { return damage.advanceTo(Director::instance().buildDrawList()); };
    add(ColorLayer::create(withAlpha(kBlue)));
    std::vector<Sprite*> sprites;
    for (int i = 0; i < 6; ++i)
        sprites.push_back(add(square(withAlpha(kRed), 20), {48 + 192 * i, 48 + 96 * i}));
    Sprite* const dot = add(square(withAlpha(kRed), 8), {40, 200});
    EXPECT_EQ(patches().at(0).area, Rect(0, 0, 1280, 720));
    EXPECT_TRUE(patches().empty());

    sprites[0]->setRotation(10);
    const auto small = patches();
    ASSERT_EQ(small.size(), 1u);
    // Turned by 10 degrees, the square reaches about 11.6 from its centre at (48, 48), so from
    // 36.4 to 59.6. Widened to whole tiles of 16, that is 32 to 64 both ways.
    EXPECT_EQ(small[0].area, Rect(32, 32, 32, 32));
    dot->setColor(kGreen);
    const auto smallest = patches();
    ASSERT_EQ(smallest.size(), 1u);
    // The dot spans 36 to 44 across and 196 to 204 up, which fits into a single tile.
    EXPECT_EQ(smallest[0].area, Rect(32, 192, 16, 16)) << "the tiles under a dot";

    for (Sprite* sprite : sprites)
        sprite->setRotation(20);
    std::size_t calls = 0;
    for (const Damage::Patch& patch : patches())
        calls += patch.batches.size();
    // Six separate patches together must not cost more calls than painting the full picture.
    EXPECT_LE(calls, drawCalls());
}

TEST(RecentDamage, ABufferGetsWhatChangedSinceItWasShownAndAnUnknownOneAll)
{
    const Rect left{0, 0, 32, 32};
    const Rect right{64, 0, 32, 32};
    const Rect inLeft{8, 8, 16, 16};
    RecentDamage damage;
    EXPECT_EQ(damage.toCopy(1), std::nullopt) << "the first picture";
    // Areas added belong to the picture being made, and swapped() closes it. So the first picture
    // changed the left, the second the right, and the third, still open, the left again, with a
    // repeat and an area inside it that must add nothing.
    damage.add(left);
    damage.swapped();
    damage.add(right);
    damage.swapped();
    damage.add(left);
    damage.add(inLeft);
    damage.add(left);

    // A buffer of age 1 holds the second picture and lacks only the open changes; one of age 2
    // holds the first and lacks the right as well. Age 0 means that its content is unknown. Only
    // two pictures were shown, so nothing can be said for an age of 3 or more.
    const struct {
        int age;
        std::optional<std::vector<Rect>> areas;
    } cases[] = {
        {0, std::nullopt},
        {1, std::vector{left}},
        {2, std::vector{left, right}},
        {3, std::nullopt},
        {RecentDamage::kMostAge + 1, std::nullopt},
    };
    for (const auto& [age, areas] : cases)
        EXPECT_EQ(damage.toCopy(age), areas) << "age " << age;

    // Shows enough pictures that the limit on what is kept decides, and no longer the number
    // shown.
    for (int i = 0; i < RecentDamage::kMostAge + 2; ++i) {
        damage.swapped();
        damage.add(i % 2 ? left : right);
    }
    EXPECT_EQ(damage.toCopy(RecentDamage::kMostAge + 1), (std::vector{left, right}));
    EXPECT_EQ(damage.toCopy(RecentDamage::kMostAge + 2), std::nullopt) << "older than those kept";
    // Afterwards even the buffer shown last counts as unknown and has to be painted whole.
    damage.forget();
    EXPECT_EQ(damage.toCopy(1), std::nullopt);
}

TEST(ImageHalved, BlendsTheNearestFourPixelsDownToOne)
{
    const auto picture = [](int width, int height, const std::function<std::uint8_t(int, int)>& value) {
        Image image = Image::filled(width, height, {0, 0, 0, 0});
        for (int row = 0; row < height; ++row) {
            for (int column = 0; column < width; ++column)
                std::fill_n(&image.pixels[static_cast<std::size_t>(4 * (row * width + column))], 4, value(column, row));
        }
        return image;
    };
    struct Case {
        int width, height;
        int halfWidth, halfHeight;
    };
    // Sides are halved and rounded down, but never below 1, so 5 by 3 becomes 2 by 1. A uniform
    // picture must keep its value at the last pixel too, where reading past the edge would show.
    for (const Case& size : {Case{8, 6, 4, 3}, Case{5, 3, 2, 1}, Case{1, 4, 1, 2}, Case{1, 1, 1, 1}}) {
        const Image half = picture(size.width, size.height, [](int, int) { return 90; }).halved();
        EXPECT_EQ(half.width, size.halfWidth);
        EXPECT_EQ(half.height, size.halfHeight);
        EXPECT_EQ(half.pixelAt(half.width - 1, half.height - 1), (Rgba{90, 90, 90, 90})) << size.width;
    }

    // An even side takes the mean of each pair; an odd one samples between the pixels that its places fall on.
    const Image even = picture(4, 2, [](int column, int row) { return column * 40 + row * 20; }).halved();
    // The mean of 0, 40, 20 and 60 is 30; the next four, 80, 120, 100 and 140, give 110.
    EXPECT_EQ(even.pixelAt(0, 0).r, 30);
    EXPECT_EQ(even.pixelAt(1, 0).r, 110);
    const Image odd = picture(5, 1, [](int column, int) { return column * 40; }).halved();
    // Each new pixel covers 2.5 old ones, so the centres fall at 1.25 and 3.75. The first lies
    // three quarters of the way from 0 to 40, which gives 30; the second lies a quarter of the way
    // from 120 to 160, which gives 130.
    EXPECT_EQ(odd.pixelAt(0, 0).r, 30);
    EXPECT_EQ(odd.pixelAt(1, 0).r, 130);
}

TEST(FitInside, KeepsTheAspectAndCentres)
{
    // The smaller of the two ratios decides: 1.5 gives 1920 by 1080 and leaves 60 above and below.
    // In the next case 0.5 gives 640 by 360 and leaves 180 at each side.
    EXPECT_EQ(fitInside({1280, 720}, {1920, 1200}), Rect(0, 60, 1920, 1080));
    EXPECT_EQ(fitInside({1280, 720}, {1000, 360}), Rect(180, 0, 640, 360));
    // The exact height would be about 767.8. It is rounded to the full 768, so no thin bar is
    // left.
    EXPECT_EQ(fitInside({1281, 720}, {1366, 768}), Rect(0, 0, 1366, 768));
}

} // namespace
} // namespace engine
