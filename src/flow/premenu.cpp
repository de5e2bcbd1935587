/*
 * Fills in the settings a new player lacks, then settles the level data and the first scene.
 * on_create writes the defaults before it starts loadMissionData, because that routine reads
 * Isshown to choose between tutorial and menu. The routine waits for the download, falls back on
 * the bundled data if it yields no usable document, and leaves the result in Leveltarget::xmlDoc.
 * Loadlevenow then opens the scene named in Loading::Levelname.
 */
#include "flow/premenu.h"

#include "flow/leveltarget.h"
#include "flow/loading.h"
#include "platform/device/device.h"
#include "platform/device/download.h"
#include "platform/device/movie.h"
#include "platform/device/resources.h"
#include "platform/device/settings.h"
#include "platform/device/xml.h"
#include "platform/log.h"
#include "platform/scene/scenes.h"
#include "upgrades/upgradepage.h"

namespace {

void write_first_run_defaults() {
    using Key = Upgradepage;
    const std::pair<const char*, settings::Value> defaults[] = {
        {Key::Knifesavailable, 0},
        {Key::Bombsavailable, 0},
        {Key::Medikitavailable, 1},
        {Key::Earnedcash, 100},
        {Key::Snippergunsunlocked, "100000"},
        {Key::Assaultgunsunlocked, "100000"},
        {Key::Snippergunammo, "000000"},
        {Key::Snippergunscope, "000000"},
        {Key::Snippergunsilent, "000000"},
        {Key::Assalutgunammo, "000000"},
        {Key::Assalutgunscope, "000000"},
        {Key::Assalutgunsilent, "000000"},
        {Key::Levelsunlocked, 1},
        {Key::Armorunlocked, "000000"},
        {Key::Equipmentunlocked, "000000"},
        {Key::Meleeunlocked, "00000"},
        {Key::Energyavailable, "6"},
        {Key::Totalkills, 0},
        {Key::Totalheadshots, 0},
        {Key::Totalsilentkills, 0},
        {Key::Totalbombkills, 0},
        {Key::Totalmeleeunlocked, 0},
        {Key::Failcount, 0},
        {Key::Upgradevisitcount, 0},
        {Key::Issoundmute, 1},
        {Premenu::Isshown, "false"},
        {Key::Isshare, "false"},
    };
    // A key that is already stored keeps its value, so progress survives a restart, while a key
    // added to the table later still gets its default.
    for (const auto& [key, value] : defaults)
        if (!settings::has(key)) settings::set(key, value);
}

std::string level_data_address() {
    std::string server = device::setup().levels_url;
    // Without this, a setting that ends in a slash would give a double slash in the address. An
    // empty setting, or a lone "/", gives an empty address.
    if (server.ends_with('/')) server.pop_back();
    return server.empty() ? "" : server + "/xmlkavro/Levelsdata2.xml";
}

/// Well-formed is not enough: a hotspot's login page would leave every level without a record.
std::optional<XmlDocument> level_document(const Download& request) {
    auto document = request.error().empty() ? XmlDocument::parse(request.body()) : std::nullopt;
    return document && document->root_name() == "Levels" ? document : std::nullopt;
}

}  // namespace

void Premenu::on_create() {
    device::request_full_screen();
    device::keep_awake();
    write_first_run_defaults();
    run(loadMissionData());
}

Routine Premenu::loadMissionData() {
    const Download request(level_data_address());
    // The request lives in the coroutine's frame, so the captured reference stays valid for as
    // long as the wait lasts.
    co_await until([&request] { return request.done(); });

    Leveltarget::xmlDoc = level_document(request);
    if (Leveltarget::xmlDoc) {
        logs::debug("Tessikvr Loaded from S3");
    } else {
        Leveltarget::xmlDoc = XmlDocument::parse(resources::read("Levelsdata.xml").value_or(""));
        logs::debug("Tessikvr Taken from REsouces");
    }

    // Just the exact text "false" leads to the tutorial; whatever else is stored opens the menu.
    Loading::Levelname = settings::get_text(Isshown) == "false" ? "Helplevel1" : "Menu";
    Loadlevenow();
}

void Premenu::Loadlevenow() {
    stop_routines();
    scenes::load(Loading::Levelname);
}

Routine Premenu::Texts() { return cycle_loading_dots(Loadingtext); }

Routine Premenu::Playmovieclipfunc() {
    co_await seconds(2);
    movie::play("promo.mp4");
    co_await end_of_frame();
    // From here on loadMissionData picks the menu at start-up.
    settings::set_text(Isshown, "true");
}

Routine Premenu::Playmovieclipfunc1() {
    co_await seconds(4);
    Loadlevenow();
}
