/*
 * Gives each outfit piece of the bride and the groom a fixed number. Only a few values are written
 * out and the rest count on from them, so a name inserted or removed in the middle shifts the ones
 * after it, and stored outfits would then point to other pieces. New names belong at the end of a
 * list or need a value of their own. The bride's ids run from 97 to 172 and the groom's from 199
 * to 284, so an id tells which of the two it belongs to.
 */
#pragma once

#include "engine/describe/enum.h"

// The ids of the outfit pieces, as "CollectibleInfos", the road items and the stored outfits use them. The Default
// pieces are what a character wears in an empty slot.
namespace RazivaRevorevu::Scripts::Collectible {

// Default is 99, BeachDress 106 and RusticVeil 123. The explicit 125 leaves 124 unused. The order
// of themes is not the same in each group: Colorful2Dress (150) comes before ColorfulDress (151),
// but ColorfulHairBlonde (156) before Colorful2HairBlonde (159), so an id should not be worked out
// from a theme's position.
ENGINE_ENUM(GirlCollectibleType, StartGoodDress = 97, StartGoodHair, Default, BeachAccessories, ClassicAccessories,
            RusticAccessories, BeachBouquet, ClassicBouquet, RusticBouquet, BeachDress, ClassicDress, RusticDress,
            BeachHairBlonde, BeachHairBrown, BeachHairOrange, ClassicHairBlonde, ClassicHairBrown, ClassicHairOrange,
            RusticHairBlonde, RusticHairBrown, RusticHairOrange, BeachShoes, ClassicShoes, RusticShoes, BeachVeil,
            ClassicVeil, RusticVeil, NudeAccessories = 125, FunType1Accessories, FunType2Accessories, NudeHair,
            FunType1Hair, FunType2Hair, NudeHat, NudePant, FunType1Pant, FunType2Pant, NudeShirt, FunType1Shirt,
            FunType2Shirt, NudeShoes, FunType1Shoes, FunType2Shoes, ChristmasAccessories, Colorful2Accessories,
            ColorfulAccessories, ComicBookAccessories, ChristmasBouquet, Colorful2Bouquet, ColorfulBouquet,
            ComicBookBouquet, ChristmasDress, Colorful2Dress, ColorfulDress, ComicBookDress, ChristmasHairBlonde,
            ChristmasHairBrown, ChristmasHairOrange, ColorfulHairBlonde, ColorfulHairBrown, ColorfulHairOrange,
            Colorful2HairBlonde, Colorful2HairBrown, Colorful2HairOrange, ComicBookHairBlonde, ComicBookHairBrown,
            ComicBookHairOrange, ChristmasShoes, Colorful2Shoes, ColorfulShoes, ComicBookShoes, ChristmasVeil,
            Colorful2Veil, ColorfulVeil, ComicBookVeil);

// RusticShoes is 220 and the explicit 222 leaves 221 unused. Beards start at 266 and mustaches at
// 275, three colours for each style.
ENGINE_ENUM(ManCollectibleType, Default = 199, BeachJacket, ClassicJacket, RusticJacket, BeachPants, ClassicPants,
            RusticPants, BeachShirt, ClassicShirt, RusticShirt, BeachHairBlonde, BeachHairBrown, BeachHairOrange,
            ClassicHairBlonde, ClassicHairBrown, ClassicHairOrange, RusticHairBlonde, RusticHairBrown, RusticHairOrange,
            BeachShoes, ClassicShoes, RusticShoes, NudeAccessories = 222, FunType1Accessories, FunType2Accessories,
            NudeHair, FunType1Hair, FunType2Hair, NudeHat, NudePant, FunType1Pant, FunType2Pant, NudeShoes,
            FunType1Shoes, FunType2Shoes, NudeShirt, FunType1Shirt, FunType2Shirt, ChristmasHairBlonde,
            ChristmasHairBrown, ChristmasHairOrange, ColorfulHairBlonde, ColorfulHairBrown, ColorfulHairOrange,
            Colorful2HairBlonde, Colorful2HairBrown, Colorful2HairOrange, ComicBookHairBlonde, ComicBookHairBrown,
            ComicBookHairOrange, ChristmasPants, Colorful2Pants, ColorfulPants, ComicBookPants, ChristmasShirt,
            Colorful2Shirt, ColorfulShirt, ComicBookShirt, ChristmasShoes, Colorful2Shoes, ColorfulShoes,
            ComicBookShoes, ChristmasJacket, Colorful2Jacket, ColorfulJacket, ComicBookJacket, Beard_1_Blonde,
            Beard_1_Brown, Beard_1_Orange, Beard_2_Blonde, Beard_2_Brown, Beard_2_Orange, Beard_3_Blonde, Beard_3_Brown,
            Beard_3_Orange, Mustache_1_Blonde, Mustache_1_Brown, Mustache_1_Orange, Mustache_2_Blonde, Mustache_2_Brown,
            Mustache_2_Orange, Mustache_3_Blonde, Mustache_3_Brown, Mustache_3_Orange, Nude_2_Accessories);

}  // namespace RazivaRevorevu::Scripts::Collectible
