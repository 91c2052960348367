/*
 * Turns an HTML string into a PageLayout, a flat list of coloured boxes and placed words. litehtml
 * parses, styles and measures the page, and calls back into the container class below for fonts,
 * text widths and drawing; drawing there only adds to the page. LayOutHtml sets the order: render
 * before draw, then links are matched to words by their place, and only then is the reading
 * direction applied, since that moves the words. Glyphs stay empty until this last step.
 */
#include "engine/html/Html.h"

#include <deque>

#include <litehtml/litehtml.h>

#include "engine/base/Unicode.h"

namespace engine {
namespace {

using litehtml::uint_ptr;

constexpr int kDefaultFontSize = 18;
constexpr int kLargestFontSize = 128; ///< a page must not be able to ask for huge glyph pictures
constexpr int kLargestRadius = 64;
constexpr int kBoldWeight = 600;

// In ems.
constexpr float kAscent = 1.05f;
constexpr float kDescent = 0.3f;
constexpr float kLowerCaseHeight = 0.54f;

// CSS by itself makes every element inline and shows its text, so this sheet is what separates
// paragraphs, forms table rows and cells, and keeps the contents of title, style and script off
// the page. A page's own rules override it.
constexpr const char* kDefaultStyle = R"(
    html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, pre, hr, blockquote, center, form,
    header, footer, main, nav, section, article, aside, figure { display: block }
    head, title, meta, link, style, script, template { display: none }
    br { display: block }
    body { margin: 16px }
    p, ul, ol, dl, pre, blockquote { margin-top: 1em; margin-bottom: 1em }
    h1, h2, h3, h4, h5, h6 { margin-top: 0.7em; margin-bottom: 0.7em }
    h1, h2, h3, h4, h5, h6, b, strong, th { font-weight: bold }
    h1 { font-size: 2em } h2 { font-size: 1.5em } h3 { font-size: 1.17em }
    ul, ol, dd, blockquote { padding-left: 40px }
    li { display: list-item } ul { list-style-type: disc } ol { list-style-type: decimal }
    a { color: #1A5FD0; text-decoration: underline } u { text-decoration: underline }
    pre { white-space: pre } center, th { text-align: center }
    hr { margin-top: 0.5em; margin-bottom: 0.5em; border-top: 1px solid gray }
    table { display: table } thead, tbody, tfoot { display: table-row-group } tr { display: table-row }
    td, th { display: table-cell; padding: 4px; vertical-align: middle }
)";

Color ToColor(litehtml::web_color color) {
    return {color.red / 255.f, color.green / 255.f, color.blue / 255.f, color.alpha / 255.f};
}

Rect ToRect(const litehtml::position& place) {
    return Rect::At(Vec2(place.x, place.y), Vec2(place.width, place.height));
}

// The top left corner's horizontal radius stands for all four corners. A negative one becomes 0
// and 200 becomes 64.
float RadiusOf(const litehtml::border_radiuses& corners) {
    return std::clamp(corners.top_left_x, 0, kLargestRadius);
}

bool IsDrawn(const litehtml::border& side) {
    return side.width > 0 && side.style > litehtml::border_style_hidden;
}

/// Writes down what litehtml draws. A font's handle is its place in a list of blank words, from 1.
class Recorder final : public litehtml::document_container {
public:
    explicit Recorder(Vec2 viewSize) : m_view(viewSize) {}

    PageLayout page;

    // Adds a word without text that carries the font's look, and fills in the metrics litehtml
    // builds lines from. At size 18 the ascent is 18.9 rounded to 19, the descent 5.4 cut to 5,
    // the height 24 and the x-height 9. The count after adding is the handle.
    uint_ptr create_font(const char*, int size, int weight, litehtml::font_style, unsigned decoration,
                         litehtml::font_metrics* metrics) override {
        PageWord& style = m_fonts.emplace_back();
        style.font = &Font::Named("text", weight >= kBoldWeight);
        style.size = std::clamp(size, 1, kLargestFontSize);
        style.ascent = std::round(kAscent * style.size);
        style.underlined = decoration & litehtml::font_decoration_underline;
        metrics->ascent = static_cast<int>(style.ascent);
        metrics->descent = static_cast<int>(kDescent * style.size);
        metrics->height = metrics->ascent + metrics->descent;
        metrics->x_height = static_cast<int>(kLowerCaseHeight * style.size);
        return m_fonts.size();
    }

    // Advances are in ems, so they are summed first, then scaled and rounded once: 0.52 and 0.51
    // at size 20 give 20.6, hence 21. Rounding each glyph would give 20 and drift further in
    // longer words.
    int text_width(const char* text, uint_ptr font) override {
        const PageWord& style = m_fonts.at(font - 1);
        float ems = 0;
        for (const Glyph& glyph : style.font->Shape(DecodeUtf8(text), false))
            ems += glyph.advance;
        return static_cast<int>(std::lround(ems * style.size));
    }

    void draw_text(uint_ptr, const char* text, uint_ptr font, litehtml::web_color color,
                   const litehtml::position& place) override {
        PageWord& word = page.words.emplace_back(m_fonts.at(font - 1));
        word.text = DecodeUtf8(text);
        word.color = ToColor(color);
        word.rect = ToRect(place);
    }

    void draw_list_marker(uint_ptr, const litehtml::list_marker& marker) override {
        page.boxes.push_back({ToRect(marker.pos), {.radius = kLargestRadius, .fill = ToColor(marker.color)}});
    }

    void draw_background(uint_ptr, const litehtml::background_paint& paint) override {
        // The root's colour belongs to the whole view rather than to a box, so it is kept apart,
        // mixed with white by its alpha: a fully transparent one leaves white.
        if (paint.is_root)
            page.background = Mix(kWhite, ToColor(paint.color).WithAlpha(1), ToColor(paint.color).a);
        else
            page.boxes.push_back({ToRect(paint.border_box),
                                  {.radius = RadiusOf(paint.border_radius), .fill = ToColor(paint.color)}});
    }

    void draw_borders(uint_ptr, const litehtml::borders& sides, const litehtml::position& place,
                      bool) override {
        const Rect rect = ToRect(place);
        // A rounded border is one outline in the top side's colour and width, with the other sides
        // ignored. The width is held to the radius: 10 with a radius of 6 gives 6. Without a
        // radius or a drawn top, each side becomes its own filled strip.
        if (const float radius = RadiusOf(sides.radius); radius > 0 && IsDrawn(sides.top)) {
            const float width = std::min<float>(sides.top.width, radius);
            page.boxes.push_back(
                {rect, {.radius = radius, .border = width, .line = ToColor(sides.top.color)}});
            return;
        }
        AddSide(sides.top, {rect.min, {rect.max.x, rect.min.y + sides.top.width}});
        AddSide(sides.bottom, {{rect.min.x, rect.max.y - sides.bottom.width}, rect.max});
        AddSide(sides.left, {rect.min, {rect.min.x + sides.left.width, rect.max.y}});
        AddSide(sides.right, {{rect.max.x - sides.right.width, rect.min.y}, rect.max});
    }

    void get_client_rect(litehtml::position& client) const override { client = {0, 0, m_view.x, m_view.y}; }

    void get_media_features(litehtml::media_features& media) const override {
        media = {};
        media.type = litehtml::media_type_screen;
        media.width = media.device_width = m_view.x;
        media.height = media.device_height = m_view.y;
    }

    int pt_to_px(int points) const override { return static_cast<int>(std::lround(points / 0.75)); }
    int get_default_font_size() const override { return kDefaultFontSize; }
    const char* get_default_font_name() const override { return "text"; }
    void get_image_size(const char*, const char*, litehtml::size& size) override { size = {}; }

    litehtml::element::ptr create_element(const char*, const litehtml::string_map&,
                                          const litehtml::document::ptr&) override {
        return nullptr;
    }

    // Fonts stay in the list as long as the recorder, because handles are positions in it and
    // removing one would shift those after it.
    void delete_font(uint_ptr) override {}
    void load_image(const char*, const char*, bool) override {}
    void set_caption(const char*) override {}
    void set_base_url(const char*) override {}
    void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
    void set_cursor(const char*) override {}
    void transform_text(std::string&, litehtml::text_transform) override {}
    void import_css(std::string&, const std::string&, std::string&) override {}
    void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
    void del_clip() override {}
    void get_language(std::string&, std::string&) const override {}

private:
    void AddSide(const litehtml::border& side, const Rect& rect) {
        if (IsDrawn(side))
            page.boxes.push_back({rect, {.fill = ToColor(side.color)}});
    }

    Size m_view;
    std::deque<PageWord> m_fonts;
};

/// Gives each word inside an anchor its link. litehtml draws a text where its element lies.
void MarkLinks(litehtml::element& element, std::string_view link,
               const std::map<std::pair<int, int>, PageWord*>& wordsByPlace) {
    // The innermost anchor wins, and one without href clears the link for what it holds.
    if (std::string_view(element.get_tagName()) == "a")
        link = element.get_attr("href", "");
    if (!link.empty() && element.get_children_count() == 0) {
        const litehtml::position place = element.get_placement();
        if (const auto found = wordsByPlace.find({place.x, place.y}); found != wordsByPlace.end())
            found->second->link = link;
    }
    for (size_t index = 0; index < element.get_children_count(); ++index)
        MarkLinks(*element.get_child(static_cast<int>(index)), link, wordsByPlace);
}

bool IsRightToLeft(litehtml::element& root) {
    return std::string_view(root.get_attr("dir", "")) == "rtl" || root.select_one("body[dir=rtl]");
}

} // namespace

PageLayout LayOutHtml(const std::string& html, Vec2 viewSize) {
    litehtml::context context;
    context.load_master_stylesheet(kDefaultStyle);
    Recorder recorder(viewSize);
    // The document keeps pointers to the recorder and the context, and hands its fonts back when
    // destroyed, so both are declared before it and outlive it.
    const auto document = litehtml::document::createFromUTF8(html.c_str(), &recorder, &context);
    if (!document || !document->root())
        return {};
    // The fraction of the width is dropped, and page.size.x holds the whole number; WebView
    // compares that with its own floored width.
    document->render(static_cast<int>(viewSize.x));
    const litehtml::position whole(0, 0, static_cast<int>(viewSize.x), document->height());
    // The clip covers the full height, not just the view, so words further down are recorded too.
    // Drawing at 0, 0 keeps them in page coordinates.
    document->draw(0, 0, 0, &whole);

    PageLayout page = std::move(recorder.page);
    page.size = Vec2(whole.width, whole.height);
    std::map<std::pair<int, int>, PageWord*> wordsByPlace;
    // The map points into page.words, which must not grow or shrink until the links are set. Of
    // two words at the same corner the later one is kept.
    for (PageWord& word : page.words)
        wordsByPlace[{word.rect.min.x, word.rect.min.y}] = &word;
    MarkLinks(*document->root(), {}, wordsByPlace);
    page.ApplyDirection(IsRightToLeft(*document->root()));
    return page;
}

} // namespace engine
