#include "game/more_games_link.h"

#include <algorithm>
#include <cctype>

#include "platform/message_box.h"
#include "platform/settings_store.h"
#include "platform/url_opener.h"

namespace {
bool starts_with_nocase(const std::string& s, const std::string& prefix) {
    if (s.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), s.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}
}   // namespace

std::string web_address(const std::string& target) {
    const auto first = target.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const auto last = target.find_last_not_of(' ');
    std::string url = target.substr(first, last - first + 1);
    std::size_t host = 0;
    if (starts_with_nocase(url, "http://")) host = 7;
    else if (starts_with_nocase(url, "https://")) host = 8;
    else return {};
    // Nothing that a handler could read as a second argument or a new line.
    const bool clean = std::none_of(
        url.begin(), url.end(), [](unsigned char ch) { return ch < 0x20 || ch == 0x7F || ch == ' ' || ch == '\\'; });
    const bool has_host = host < url.size() && url.find_first_of("/?#", host) != host;
    return clean && has_host ? url : std::string();
}

LinkPage more_games_page(SettingsStore& store, const std::string& designed_target) {
    LinkPage page;
    try {
        StoreRead own = store.read(more_games_app, more_games_section, more_games_key);
        page = {web_address(own.value), std::move(own.notice)};
    } catch (const StoreError& e) {
        // A store that cannot be read has no page of the player's own; the
        // designed page still opens.
        page.notice = e.notice();
    }
    if (page.url.empty()) page.url = web_address(designed_target);
    return page;
}

void open_link(SettingsStore& store, UrlOpener& browser, MessageBox& boxes, const std::string& designed_target) {
    const LinkPage page = more_games_page(store, designed_target);
    if (!page.notice.empty()) boxes.inform(page.notice, Text(TR("ScoreWindow", "Scores")));
    if (page.url.empty() || !browser.open(page.url)) {
        //: The link "Play More Games" found no page to open.
        const Text none(TR("MoreGames", "The page for more games could not be opened."));
        //: The browser could not be started for the link's page; %1 is the page's web address.
        const Text failed(TR("MoreGames", "The page for more games could not be opened.\n\n%1"),
                          {Text::value(page.url)});
        boxes.inform(page.url.empty() ? none : failed, Text(TR("ScoreWindow", "Play More Games")));
    }
}
