-- The map filters (overlays) and the targets of a rebellion.

local decorations, resName = Logic.decorations, Logic.resName

-- Map filters: { name, { walker-range count, { types drawn as they are } } }. With a filter
-- on, every other building shows its value for the filter's name as a coloured footprint
-- (red low, green high); the first count types also show where their walkers reach.
---------------------------------------------------------------------------------------

local roadPieces = { "Building_Road", "Building_RoadBlock", "Building_BridgeStart", "Building_BridgeTransi" }
local function filterOf(name, count, types)
    local list = {}
    for _, t in ipairs(types) do list[#list + 1] = t end
    for _, t in ipairs(roadPieces) do list[#list + 1] = t end
    return { name, { count, list } }
end
filters = {
    filterOf("maintenance", 1, { "Building_Maintenance" }),
    filterOf("decoration", 0, (function()
        local shown = { "Building_Tree1x1", "Building_Bush1x1" }
        for _, typeName in ipairs(decorations) do shown[#shown + 1] = typeName end
        return shown
    end)()),
    filterOf("distribution", 2, { "Building_Store", "Building_Emporium", "Building_Granary", "Building_Warehouse" }),
    filterOf("ghost", 1, { "Building_Exorcist" }),
    filterOf("money", 1, { "Building_Taxman", "Building_Townhall" }),
    filterOf("monument", 0, { "Building_WorldExpo", "Building_Observatory", "Building_ZeppelinHangar",
        "Building_RoyalGreenHouse" }),
    filterOf("road", 0, {}),
    filterOf("steam", 0, { "Building_Extractor", "Building_Capacitor", "Building_Pipeline",
        "Building_AutomatonFactory", "Building_PublicBath" }),
    filterOf("Well", 1, { "Building_Well" }),
    filterOf("Wash", 1, { "Building_Wash" }),
    filterOf("Theater", 1, { "Building_Theater" }),
    filterOf("Herbalist", 1, { "Building_Herbalist" }),
    filterOf("Kiosk", 1, { "Building_Kiosk" }),
    filterOf("Coffee", 1, { "Building_Cafe" }),
    filterOf("PublicBath", 1, { "Building_PublicBath" }),
}
-- A resource button shows the resource overlay alone: its filter lists no types.
for index = 0, #resName do filters[#filters + 1] = { resName[index], { 0, {} } } end

---------------------------------------------------------------------------------------
-- Rebel targets (rebelTarget)
---------------------------------------------------------------------------------------

-- Where a rebellion marches, first choice first: the seat of the governor, the tax office,
-- then the wealth of the city. The rebel heads for the first of these types the city holds
-- and wrecks what stands in its way; wrecking one of these calms the city for a while. The
-- engine reads the list as a mission starts, so it holds for every mission and the sandbox:
-- each of them can build all of these types.
rebelTarget = {
    "Building_Townhall", "Building_Taxman", "Building_HouseRich", "Building_Warehouse", "Building_Granary",
    "Building_Store",
}
