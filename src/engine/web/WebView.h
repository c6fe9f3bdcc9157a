#pragma once

#include "engine/web/WebPage.h"
#include "engine/widgets/Widget.h"

namespace engine {

class DrawNode;
struct HttpResponse;

/// A panel that fetches an http or https page, shows its text laid out to the panel's width, and follows its links.
/// It runs nothing that a page brings. Each link is a button named after its id attribute, or else "Link1", "Link2"
/// and so on; a failure shows inside the panel, as the label "LoadError". It may be removed while it loads.
class WebView : public Widget {
public:
    static WebView* create() { return make<WebView>(); }

    WebView();

    std::string_view getKind() const override { return "web"; }
    /// The page's text, a line for each block.
    std::string getShownText() const override;

    void load(const std::string& url);
    /// Does nothing while a page is on its way.
    void reload();
    bool isLoading() const { return m_loading; }
    /// The heading of the error page, for a game that speaks another language than English.
    void setFailureText(std::string_view text) { m_failureText = text; }

    void setContentSize(Size size) override;

private:
    void showResponse(const HttpResponse& response);
    void show(std::vector<PageBlock> blocks);
    void layOutPage();

    DrawNode* m_paper;
    ScrollView* m_view;
    std::vector<PageBlock> m_blocks;
    std::string m_url;
    std::string m_failureText = "The page could not be loaded";
    bool m_loading = false;
    /// Counts the loads, so that the answer to one that was overtaken is dropped.
    unsigned m_loadNumber = 0;
};

} // namespace engine
