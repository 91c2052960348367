/*
 * Rewrites a parsed layout into plain elements, with nothing left to include, repeat or decide.
 * ExpandLayout and each Include call Instantiate, which sets up a Scope for one file; Expand then
 * walks that file's elements, substitutes parameters and appends what each yields to `out`. The
 * children of an Include are expanded in the scope of the file that wrote them, then handed on as
 * slot content. RunState keeps the files that were read.
 */
#include "engine/xml/Expand.h"

#include <algorithm>
#include <cctype>

#include "engine/base/Files.h"
#include "engine/scene/RunState.h"

namespace engine {
namespace {

// Includes at depths 0 to 15 are followed and one at depth 16 fails, which ends a layout that
// includes itself.
constexpr int kDeepestInclude = 16;

struct LayoutFiles : StringMap<XmlNode> {};

/// What an element can refer to: the parameters of its file, and the children that were handed to it.
struct Scope {
    StringMap<std::string> parameters;
    // Copies of the scope share this list, so a Slot inside a Repeat takes its children in the
    // first round only.
    std::vector<XmlNode>* content = nullptr;
    int depth = 0;
};

void Expand(const XmlNode& node, const Scope& scope, std::vector<XmlNode>& out);

/// Fills in "$name" and "${name}". A name that is no parameter stays as it is.
std::string Substitute(std::string_view text, const Scope& scope) {
    // With n as "5", "a${n}px" gives "a", then "5" for the braced name, then "px". An inserted
    // value is not searched for further names.
    std::string result;
    for (size_t at; (at = text.find('$')) != text.npos;) {
        result += text.substr(0, at);
        text.remove_prefix(at + 1);
        const size_t brace = text.starts_with('{') ? 1 : 0;
        // A name runs as far as letters and digits go: with a parameter "i", "$ith" looks for
        // "ith", while "${i}th" finds "i".
        const auto end =
            std::find_if(text.begin() + brace, text.end(), [](unsigned char c) { return !std::isalnum(c); });
        const auto found = scope.parameters.find(std::string_view(text.begin() + brace, end));
        const bool isKnown = found != scope.parameters.end();
        result += isKnown ? found->second : "$";
        // The limit covers a brace left open at the end of the text, as in "${n".
        text.remove_prefix(isKnown ? std::min(found->first.size() + 2 * brace, text.size()) : 0);
    }
    return result.append(text);
}

/// The element without its children. An attribute that was only a parameter left empty is dropped.
XmlNode Head(const XmlNode& node, const Scope& scope) {
    XmlNode head{node.tag, node.place};
    for (const XmlAttribute& attribute : node.attributes) {
        std::string value = Substitute(attribute.value, scope);
        // A literal empty value such as text="" is kept, while an attribute dropped here lets a
        // style's value stand. Expand has already judged "if".
        if (attribute.name != "if" && (!value.empty() || attribute.value.empty()))
            head.attributes.push_back({attribute.name, std::move(value), attribute.place});
    }
    return head;
}

std::vector<XmlNode> ExpandChildren(const XmlNode& node, const Scope& scope) {
    std::vector<XmlNode> children;
    for (const XmlNode& child : node.children)
        Expand(child, scope, children);
    return children;
}

void ExpandRepeat(const XmlNode& node, const Scope& scope, std::vector<XmlNode>& out) {
    const XmlNode head = Head(node, scope);
    std::vector<std::string> items = head.Get("each", std::vector<std::string>());
    // With "each", the list sets the number of rounds and "count" is ignored. A negative count
    // makes none.
    items.resize(head.Find("each") ? items.size() : std::max(head.Get("count", 0), 0));
    Scope inner = scope;
    int number = head.Get("from", 0);
    for (const std::string& item : items) {
        inner.parameters[head.Get<std::string>("var", "i")] = std::to_string(number++);
        if (head.Find("each"))
            inner.parameters["item"] = item;
        for (const XmlNode& child : node.children)
            Expand(child, inner, out);
    }
}

void FillSlot(const XmlNode& slot, const Scope& scope, std::vector<XmlNode>& out) {
    if (!scope.content)
        return;
    // Both names default to empty, so a Slot without a name takes the children that ask for none.
    // Components never fill a slot and end up on the file's element.
    const auto belongsElsewhere = [&](const XmlNode& child) {
        return !IsObjectTag(child.tag) ||
               child.Get<std::string>("slot", "") != slot.Get<std::string>("name", "");
    };
    const auto taken = std::ranges::stable_partition(*scope.content, belongsElsewhere);
    for (XmlNode& child : taken) {
        std::erase_if(child.attributes, [](const XmlAttribute& each) { return each.name == "slot"; });
        out.push_back(std::move(child));
    }
    // Taken children must leave the list, or Instantiate would add them to the root once more.
    scope.content->erase(taken.begin(), taken.end());
}

/// A file's one element, given the attributes and the expanded children of the element that includes it.
/// Attributes that are not parameters, and children that no slot takes, go to that one element.
XmlNode Instantiate(const XmlNode& file, XmlNode caller, int depth) {
    const bool hasParameters = file.tag == "Layout";
    if (hasParameters && file.children.size() != 1)
        file.Fail("<Layout> holds exactly one element");
    Scope scope{{}, &caller.children, depth};
    if (hasParameters) {
        for (const XmlAttribute& parameter : file.attributes)
            scope.parameters[parameter.name] = caller.Get(parameter.name, parameter.value);
    }
    std::vector<XmlNode> made;
    Expand(hasParameters ? file.children.front() : file, scope, made);
    if (made.size() != 1)
        file.Fail("a layout makes exactly one object");

    XmlNode& root = made.front();
    // These go behind the file's own attributes, so that the caller's win.
    std::ranges::copy_if(caller.attributes, std::back_inserter(root.attributes),
                         [&](const XmlAttribute& each) {
                             return each.name != "file" && !scope.parameters.contains(each.name);
                         });
    std::ranges::move(caller.children, std::back_inserter(root.children));
    return std::move(root);
}

void Expand(const XmlNode& node, const Scope& scope, std::vector<XmlNode>& out) {
    // This is judged before anything else, so a dropped Include does not even read its file. A
    // name that is no parameter stays as text, so if="$missing" keeps the element.
    if (const std::string* condition = node.Find("if")) {
        if (const std::string value = Substitute(*condition, scope); value.empty() || value == "false")
            return;
    }
    if (node.tag == "Repeat")
        return ExpandRepeat(node, scope, out);
    if (node.tag == "Slot")
        return FillSlot(node, scope, out);

    XmlNode result = Head(node, scope);
    result.children = ExpandChildren(node, scope);
    if (node.tag == "Include") {
        if (scope.depth >= kDeepestInclude)
            node.Fail("a layout includes itself");
        const std::string name = result.Require("file");
        const XmlNode& file = AtPlace(node.place, [&]() -> const XmlNode& { return LayoutFile(name); });
        result = Instantiate(file, std::move(result), scope.depth + 1);
    }
    out.push_back(std::move(result));
}

} // namespace

// There is no caller here, so parameters keep their defaults and slots stay empty.
XmlNode ExpandLayout(const XmlNode& root) {
    return Instantiate(root, {}, 0);
}

const XmlNode& LayoutFile(const std::string& name) {
    LayoutFiles& files = RunState<LayoutFiles>();
    // Instantiate uses the returned reference while nested Includes may add entries, so the map
    // must not move them. A file that fails to read leaves no entry.
    const auto found = files.find(name);
    return found != files.end() ? found->second
                                : files.emplace(name, ReadXml(AssetPath("layouts") / name)).first->second;
}

} // namespace engine
