/*
 * Shows a web page as a column of labels, rules and link buttons in a scroll view. load() puts up
 * a placeholder and sends the request, showResponse() turns the answer or the error into blocks,
 * and show() names the links and has layOutPage() build the nodes. The blocks are kept, so a
 * change of size rebuilds the column without a new request. The current address serves both
 * reload() and the resolving of links.
 */
#include "engine/web/WebView.h"

#include "engine/http/HttpClient.h"
#include "engine/http/WebAddress.h"
#include "engine/scene/DrawNode.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"

#include <algorithm>

namespace engine {
namespace {

using Kind = PageBlock::Kind;

constexpr std::size_t kLargestPage = std::size_t{1} << 20;

constexpr float kMargin = 28;
constexpr float kBlockGap = 14;
constexpr float kCornerRadius = 12;
constexpr float kRuleThickness = 2;
constexpr float kLinkHeight = 60;
constexpr float kNarrowestLink = 260;
constexpr float kHeadingSize = 34;
constexpr float kSubheadingSize = 27;
constexpr float kTextSize = 23;

constexpr Rgba kPaperColor{246, 247, 251};
constexpr Rgba kRuleColor{214, 218, 230};
constexpr Rgba kLinkColor{22, 128, 84};
constexpr Rgb kPressedTint{190, 190, 190};
constexpr Rgb kHeadingColor{24, 30, 56};
constexpr Rgb kTextColor{66, 74, 100};

/// A link, shown as a pill.
class LinkButton : public Widget {
public:
    bool initWithText(const std::string& text, float widest)
    {
        m_caption = Label::create(text, kSubheadingSize);
        m_caption->setBold(true);
        m_caption->setFitWidth(widest - kLinkHeight);
        // The caption gets half a pill height on either side, within both limits: at a widest of
        // 400, a caption of 100 gives 260 and one of 300 gives 360. The available width wins over
        // the minimum, so 200 gives 200.
        const float wanted = std::max(m_caption->getContentSize().width + kLinkHeight, kNarrowestLink);
        const Size size{std::min(wanted, widest), kLinkHeight};
        const float radius = kLinkHeight / 2;
        DrawNode* pill = DrawNode::create();
        // The ends of the segment are inset by the radius, so the round caps reach exactly to the
        // button's edges.
        pill->fillSegment({radius, radius}, {size.width - radius, radius}, radius, kLinkColor);
        m_caption->setPosition(size.center());
        setContentSize(size);
        addPart(pill);
        addPart(m_caption);
        return true;
    }

    std::string_view getKind() const override { return "link"; }
    std::string getShownText() const override { return m_caption->getText(); }

protected:
    void updateLook() override { setColor(isPressed() ? kPressedTint : kWhite); }

private:
    Label* m_caption = nullptr;
};

Node* makeLink(const PageBlock& block, float width, std::function<void()> follow)
{
    auto* link = makeWith<LinkButton>([&](LinkButton& button) { return button.initWithText(block.text, width); });
    link->setTouchCallback([follow = std::move(follow)](Widget*, TouchEvent event) {
        if (event == TouchEvent::Ended)
            follow();
    });
    return link;
}

Node* makeRule(float width)
{
    DrawNode* rule = DrawNode::create();
    rule->setContentSize({width, kRuleThickness});
    rule->fillRect({{}, rule->getContentSize()}, kRuleColor);
    return rule;
}

Node* makeParagraph(const PageBlock& block, float width)
{
    const bool isText = block.kind == Kind::Text;
    Label* label = Label::create({}, isText ? kTextSize : block.kind == Kind::Heading ? kHeadingSize : kSubheadingSize);
    label->setBold(!isText);
    label->setColor(isText ? kTextColor : kHeadingColor);
    label->setHAlign(HAlign::Center);
    label->setDimensions({width, 0});
    label->setText(block.text);
    return label;
}

void fillRoundedRect(DrawNode& node, Size size, float radius, Rgba color)
{
    // Two thick lines form the rounded top and bottom, and the rectangle fills the space between
    // their centres. At height 100 and radius 12, the lines lie at 12 and 88.
    for (const float y : {radius, size.height - radius})
        node.fillSegment({radius, y}, {size.width - radius, y}, radius, color);
    node.fillRect({0, radius, size.width, size.height - 2 * radius}, color);
}

} // namespace

WebView::WebView() : m_paper(DrawNode::create()), m_view(ScrollView::create())
{
    addPart(m_paper);
    addPart(m_view);
}

std::string WebView::getShownText() const
{
    std::string text;
    // A rule has no text, so between two blocks it leaves an empty line.
    for (const PageBlock& block : m_blocks)
        text += (text.empty() ? "" : "\n") + block.text;
    return text;
}

void WebView::load(const std::string& url)
{
    m_url = url;
    m_loading = true;
    // The links go at once, so that an impatient second tap cannot follow one twice.
    show({{Kind::Heading, "· · ·"}});
    // The callback keeps the view alive until the answer comes. Only the latest number counts: if
    // load 2 starts before answer 1 arrives, answer 1 is ignored and the view goes on loading.
    http::send({.url = url, .sizeLimit = kLargestPage},
               [self = Ref<WebView>(this), number = ++m_loadNumber](const HttpResponse& response) {
                   if (number == self->m_loadNumber)
                       self->showResponse(response);
               });
}

void WebView::reload()
{
    if (!m_loading)
        load(m_url);
}

void WebView::setContentSize(Size size)
{
    Widget::setContentSize(size);
    m_paper->clear();
    // Half of each side caps the radius, so the corners of a small view don't overlap: a height of
    // 16 allows at most 8.
    fillRoundedRect(*m_paper, size, std::min({kCornerRadius, size.width / 2, size.height / 2}), kPaperColor);
    m_view->setContentSize(size);
    layOutPage();
}

void WebView::showResponse(const HttpResponse& response)
{
    m_loading = false;
    // Relative links are resolved against the address that the response reports, and reload()
    // requests that one.
    m_url = response.url;
    if (response.succeeded())
        show(parseWebPage(response.body));
    else
        show({{Kind::Subheading, m_failureText, "", "LoadError"}, {Kind::Text, response.error}});
}

void WebView::show(std::vector<PageBlock> blocks)
{
    m_blocks = std::move(blocks);
    int links = 0;
    for (PageBlock& block : m_blocks) {
        // Links with an id of their own are counted too, so the number is the link's position:
        // unnamed, "x", unnamed become "Link1", "x", "Link3".
        links += block.kind == Kind::Link;
        if (block.kind == Kind::Link && block.id.empty())
            block.id = "Link" + std::to_string(links);
    }
    layOutPage();
}

void WebView::layOutPage()
{
    m_view->removeAllChildren();
    const Size size = getContentSize();
    const float width = size.width - 2 * kMargin;
    // A link's caption gets this width less the pill height, which must leave something. A view
    // too narrow for that, up to 116, stays empty.
    if (width <= kLinkHeight)
        return;

    // Starts one gap short because each node adds one: two nodes of 50 give -14 + 64 + 64 = 114,
    // with a single gap between them.
    float height = -kBlockGap;
    for (const PageBlock& block : m_blocks) {
        // Copies the target, since load() replaces the blocks.
        const auto follow = [this, target = block.target] { load(resolveWebAddress(m_url, target)); };
        Node* node = block.kind == Kind::Link   ? makeLink(block, width, follow)
                     : block.kind == Kind::Rule ? makeRule(width)
                                                : makeParagraph(block, width);
        node->setName(block.id);
        // The anchor is the middle of the top edge, so the positions set below are the tops of the
        // nodes.
        node->setAnchorPoint({0.5f, 1});
        m_view->addChild(node);
        height += node->getContentSize().height + kBlockGap;
    }

    // A short page sits in the middle of the panel.
    m_view->setInnerSize({size.width, height + 2 * kMargin});
    // Uses the scroll view's own inner height. For a column of 300, an inner height of 356 puts
    // the top at 328 and leaves the margin of 28 at both ends; 500 would put it at 400, with 100
    // free above and below.
    float top = (m_view->getInnerSize().height + height) / 2;
    for (Node* node : m_view->getChildren()) {
        node->setPosition(size.width / 2, top);
        top -= node->getContentSize().height + kBlockGap;
    }
}

} // namespace engine
