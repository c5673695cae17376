/*
 * Turns the text of an upgrade path into a plan: Load reads the file whole and hands it to Parse,
 * which cuts comments, splits the rest of a line at whitespace and lets the first word decide its
 * kind. The first bad line stops the reading. The plan is built in a local object and moved to the
 * caller at the end, so after a failure *out is as it was.
 */
#include "level/CampaignPlan.h"

#include <fstream>
#include <sstream>

namespace ts {

namespace {

// Takes digits alone, so a sign or a decimal point is refused. The limit of nine digits keeps the
// value within 999999999, which fits an int.
bool WholeNumber(const std::string& s, int* out) {
    if (s.empty() || s.size() > 9) return false;
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    *out = v;
    return true;
}

}  // namespace

bool CampaignPlan::Parse(const std::string& text, const std::string& source, CampaignPlan* out, std::string* error) {
    CampaignPlan plan;
    plan.source = source;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    auto fail = [&](const std::string& what) {
        *error = source + ":" + std::to_string(lineNo) + ": " + what;
        return false;
    };
    while (std::getline(in, raw)) {
        // Blank lines count too, so the number matches the file.
        ++lineNo;
        if (size_t hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        std::istringstream words(raw);
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        if (w.empty()) continue;
        if (w[0] == "finish") {
            if (w.size() != 2) return fail("'finish' takes one scene name, e.g. 'finish Level5'");
            if (!plan.finishScene.empty()) return fail("a second 'finish' (the first names " + plan.finishScene + ")");
            plan.finishScene = w[1];
            continue;
        }
        Upgrade u;
        u.line = lineNo;
        if (!WholeNumber(w[0], &u.after))
            return fail("'" + w[0] + "' is neither 'finish' nor a number of levels passed (an upgrade line is AFTER COINS BUTTON...)");
        if (w.size() < 2 || !WholeNumber(w[1], &u.coins))
            return fail("an upgrade line needs the coins it waits for after its level count (AFTER COINS BUTTON...)");
        if (w.size() < 3) return fail("an upgrade line needs at least one button to press");
        // "0 450 SlotButton4 BuyYes" gives after 0, coins 450 and two clicks.
        u.clicks.assign(w.begin() + 2, w.end());
        plan.upgrades.push_back(std::move(u));
    }
    *out = std::move(plan);
    return true;
}

bool CampaignPlan::Load(const std::filesystem::path& file, CampaignPlan* out, std::string* error) {
    std::ifstream in(file);
    if (!in) {
        *error = "cannot read the campaign file " + file.string();
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string(), out, error);
}

}  // namespace ts
