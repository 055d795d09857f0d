/*
 * Registers the shop's components and one record, plus three components of the assistants, with
 * the content registry.
 */
#include <engine/content/content_registry.h>
#include <game/kitchen/assistants/cooker_output_automation.h>
#include <game/kitchen/assistants/goblin_assistant_reactive_audio.h>
#include <game/kitchen/assistants/seasoner_output_automation.h>
#include <game/kitchen/shop/customer.h>
#include <game/kitchen/shop/customers_pool.h>
#include <game/kitchen/shop/dish_seller.h>
#include <game/kitchen/shop/shop_queue.h>
#include <game/kitchen/shop/shop_types.h>

namespace game::kitchen {

// The strings are the type names authored content uses, as in the component samples of the
// headers, so renaming one breaks the content that names it.
void RegisterShopTypes(engine::ContentRegistry& registry) {
    registry.AddComponent<DishSeller>("DishSeller");
    // A plain struct held by value in ShopQueue, hence a record and not a component.
    registry.AddRecord<ShopQueue::Area>("ShopQueue.Area");
    registry.AddComponent<ShopQueue>("ShopQueue");
    registry.AddComponent<Customer>("Customer");
    registry.AddComponent<CustomersPool>("CustomersPool");
    registry.AddComponent<CookerOutputAutomation>("CookerOutputAutomation");
    registry.AddComponent<SeasonerOutputAutomation>("SeasonerOutputAutomation");
    registry.AddComponent<GoblinAssistantReactiveAudio>("GoblinAssistantReactiveAudio");
}

} // namespace game::kitchen
