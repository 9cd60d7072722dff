#pragma once

#include "analytics/events/analytic_data.h"

// What is earned, spent, bought and advertised.
namespace Vornic::Quenfel::Events::Data {

/// An amount of something was gained or spent.
struct DiffData : EventRecord {
    DiffData() : EventRecord("diff", UserDataKind::UserData) {}
    DiffData(Text itemId, Text itemType, Long itemAmount, Text reason, Text reasonAction, Long lastValue,
             Events::DiffType diffType, OptionalText reasonId, std::optional<Long> reasonStep,
             OptionalText reasonEventUuid, OptionalText transactionId);
    void DescribeValues(Keys& keys) override;

    Events::DiffType DiffType{};
    Text ItemId;
    Text ItemType;
    Long ItemAmount = 0;
    Text Reason;
    Text ReasonAction;
    OptionalText ReasonId;
    std::optional<Long> ReasonStep;
    OptionalText ReasonEventUuid;
    OptionalText TransactionId;
    Long LastValue = 0;
};

/// One item of a bundle or a purchase.
struct IAPItemData : WireObject {
    IAPItemData() = default;
    IAPItemData(Long itemAmount, Long itemId, Text itemType);
    void Describe(Keys& keys) override;

    Long ItemAmount = 0;
    Long ItemId = 0;
    Text ItemType;
};

/// A bundle was offered.
struct BundleJoinData : EventRecord {
    BundleJoinData() : EventRecord("bundle_join", UserDataKind::UserData) {}
    BundleJoinData(Text bundleId, Text bundleType, Text bundleName, Text screen,
                   std::optional<std::vector<IAPItemData>> items);
    void DescribeValues(Keys& keys) override;

    Text BundleId;
    Text BundleType;
    Text BundleName;
    Text Screen;
    std::optional<std::vector<IAPItemData>> Items;
};

/// A purchase.
struct IAPData : EventRecord {
    IAPData() : EventRecord("iap", UserDataKind::UserData) {}
    IAPData(Text productName, Text productId, Text productType, double price, Text receiptInfo,
            OptionalText localCurrency, std::optional<double> localPrice, std::optional<bool> duplicateReceipt,
            OptionalText screenName);
    void DescribeValues(Keys& keys) override;

    Text ProductName;
    Text ProductId;
    Text ProductType;
    double Price = 0;
    std::optional<double> LocalPrice;
    OptionalText LocalCurrency;
    Text ReceiptInfo;
    std::optional<std::vector<IAPItemData>> Items;
    std::optional<bool> DuplicateReceipt;
    OptionalText ScreenName;
};

/// An ad was shown.
struct AdImpressionData : EventRecord {
    AdImpressionData() : EventRecord("ad_impression", UserDataKind::UserDataLite) {}
    AdImpressionData(Text adName, Events::AdType adType, double cpm, Text cpmCurrency, Text network, Text placementId,
                     Text screenName);
    void DescribeValues(Keys& keys) override;

    Text AdName;
    Events::AdType AdType{};
    Text PlacementId;
    double Cpm = 0;
    Text CpmCurrency;
    Text Network;
    Text ScreenName;
};

}  // namespace Vornic::Quenfel::Events::Data
