/*
 * Fills the economy records and declares the wire key and limits of each value. For the events,
 * EventRecord::Describe writes the name and schema version and then calls DescribeValues, so the
 * functions here add only the record's own keys. IAPItemData is no event but an element of an
 * items list, so it overrides Describe itself and has no name or version.
 */
#include "analytics/events/economy_records.h"

namespace Vornic::Quenfel::Events::Data {

using namespace Rules;

// Delegates to the default constructor because the EventRecord base can only be built with an
// event name and a user data kind.
DiffData::DiffData(Text itemId, Text itemType, Long itemAmount, Text reason, Text reasonAction, Long lastValue,
                   Events::DiffType diffType, OptionalText reasonId, std::optional<Long> reasonStep,
                   OptionalText reasonEventUuid, OptionalText transactionId)
    : DiffData() {
    // A delegating constructor can't also initialize members, so they are assigned in the body.
    ItemId = std::move(itemId);
    ItemType = std::move(itemType);
    ItemAmount = itemAmount;
    Reason = std::move(reason);
    ReasonAction = std::move(reasonAction);
    LastValue = lastValue;
    // The member has the same name as its type, which is why the parameter's type is written as
    // Events::DiffType.
    DiffType = diffType;
    ReasonId = std::move(reasonId);
    ReasonStep = reasonStep;
    ReasonEventUuid = std::move(reasonEventUuid);
    TransactionId = std::move(transactionId);
}

void DiffData::DescribeValues(Keys& keys) {
    keys.Always("diff_type", DiffType);
    keys.Always("item_id", ItemId, Length(1, 50));
    // Needs at least two characters, unlike the item type of IAPItemData: "X" fits there but not
    // here.
    keys.Always("item_type", ItemType, Length(2, 50));
    keys.Always("item_amount", ItemAmount);
    keys.Always("reason", Reason, Length(1, 50));
    keys.Always("reason_action", ReasonAction, Length(2, 50));
    keys.Optional("reason_id", ReasonId, Length(1, 50));
    keys.Optional("reason_step", ReasonStep);
    keys.Optional("reason_event_uuid", ReasonEventUuid, Length(1, 50));
    // The lower limit applies once an id is given, so a 10-character order number falls outside
    // the rule.
    keys.Optional("transaction_id", TransactionId, Length(36, 256));
    keys.Always("last_value", LastValue);
}

// The amount comes before the id, and both are Long, so swapped arguments would compile.
IAPItemData::IAPItemData(Long itemAmount, Long itemId, Text itemType) {
    ItemAmount = itemAmount;
    ItemId = itemId;
    ItemType = std::move(itemType);
}

void IAPItemData::Describe(Keys& keys) {
    keys.Always("item_amount", ItemAmount);
    keys.Always("item_id", ItemId);
    keys.Always("item_type", ItemType, Length(1, 50));
}

BundleJoinData::BundleJoinData(Text bundleId, Text bundleType, Text bundleName, Text screen,
                               std::optional<std::vector<IAPItemData>> items)
    : BundleJoinData() {
    BundleId = std::move(bundleId);
    BundleType = std::move(bundleType);
    BundleName = std::move(bundleName);
    Screen = std::move(screen);
    Items = std::move(items);
}

void BundleJoinData::DescribeValues(Keys& keys) {
    // The id may be empty, whereas the type and the name below need at least one character.
    keys.Always("bundle_id", BundleId, Length(0, 128));
    keys.Always("bundle_type", BundleType, Length(1, 50));
    keys.Always("bundle_name", BundleName, Length(1, 200));
    // The key differs from the member's name, and no length rule is given, while IAPData limits
    // its own screen name to 128 characters.
    keys.Always("screen_name", Screen);
    keys.Optional("items", Items);
}

IAPData::IAPData(Text productName, Text productId, Text productType, double price, Text receiptInfo,
                 OptionalText localCurrency, std::optional<double> localPrice, std::optional<bool> duplicateReceipt,
                 OptionalText screenName)
    : IAPData() {
    // Items has no parameter in this constructor, so it stays as the default constructor left it.
    ProductName = std::move(productName);
    ProductId = std::move(productId);
    ProductType = std::move(productType);
    Price = price;
    ReceiptInfo = std::move(receiptInfo);
    LocalCurrency = std::move(localCurrency);
    LocalPrice = localPrice;
    DuplicateReceipt = duplicateReceipt;
    ScreenName = std::move(screenName);
}

void IAPData::DescribeValues(Keys& keys) {
    keys.Always("product_name", ProductName, Length(1, 128));
    keys.Always("product_id", ProductId, Length(1, 128));
    keys.Always("product_type", ProductType, Length(1, 50));
    keys.Always("price", Price, kNotNegative);
    keys.Optional("local_price", LocalPrice, kNotNegative);
    // Exactly three characters, so "EUR" fits and "€" doesn't.
    keys.Optional("local_currency", LocalCurrency, Length(3, 3));
    // May be empty. A receipt of more than 8192 characters breaks the rule, and nothing here
    // shortens it.
    keys.Always("receipt_info", ReceiptInfo, Length(0, 8192));
    keys.Optional("items", Items);
    keys.Optional("duplicate_receipt", DuplicateReceipt);
    keys.Optional("screen_name", ScreenName, Length(0, 128));
}

AdImpressionData::AdImpressionData(Text adName, Events::AdType adType, double cpm, Text cpmCurrency, Text network,
                                   Text placementId, Text screenName)
    : AdImpressionData() {
    AdName = std::move(adName);
    AdType = adType;
    Cpm = cpm;
    CpmCurrency = std::move(cpmCurrency);
    Network = std::move(network);
    PlacementId = std::move(placementId);
    ScreenName = std::move(screenName);
}

void AdImpressionData::DescribeValues(Keys& keys) {
    keys.Always("ad_name", AdName, Length(1, 100));
    keys.Always("ad_type", AdType);
    keys.Always("placement_id", PlacementId);
    keys.Always("cpm", Cpm, kNotNegative);
    // The same three characters as for a purchase's local currency, but here the value is always
    // part of the event.
    keys.Always("cpm_currency", CpmCurrency, Length(3, 3));
    keys.Always("network", Network, Length(1, 256));
    keys.Always("screen_name", ScreenName);
}

}  // namespace Vornic::Quenfel::Events::Data
