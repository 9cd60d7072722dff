#pragma once

#include <string>
#include <vector>

#include "engine/describe/enum.h"
#include "engine/describe/forward.h"

namespace Vornic::MarketingSDK::Core::Utilities {

namespace Helper {
/// ISO 3166-1 codes, in the order of the countries' English names.
ENGINE_ENUM(Countries, AF = 1, AX, AL, DZ, AS, AD, AO, AI, AQ, AG, AR, AM, AW, AU, AT, AZ, BS, BH, BD, BB, BY, BE, BZ,
            BJ, BM, BT, BO, BQ, BA, BW, BV, BR, IO, BN, BG, BF, BI, CV, KH, CM, CA, KY, CF, TD, CL, CN, CX, CC, CO, KM,
            CG, CD, CK, CR, CI, HR, CU, CW, CY, CZ, DK, DJ, DM, DO, EC, EG, SV, GQ, ER, EE, SZ, ET, FK, FO, FJ, FI, FR,
            GF, PF, TF, GA, GM, GE, DE, GH, GI, GR, GL, GD, GP, GU, GT, GG, GN, GW, GY, HT, HM, VA, HN, HK, HU, IS, IN,
            ID, IR, IQ, IE, IM, IL, IT, JM, JP, JE, JO, KZ, KE, KI, KP, KR, KW, KG, LA, LV, LB, LS, LR, LY, LI, LT, LU,
            MO, MG, MW, MY, MV, ML, MT, MH, MQ, MR, MU, YT, MX, FM, MD, MC, MN, ME, MS, MA, MZ, MM, NA, NR, NP, NL, NC,
            NZ, NI, NE, NG, NU, NF, MK, MP, NO, OM, PK, PW, PS, PA, PG, PY, PE, PH, PN, PL, PT, PR, QA, RE, RO, RU, RW,
            BL, SH, KN, LC, MF, PM, VC, WS, SM, ST, SA, SN, RS, SC, SL, SG, SX, SK, SI, SB, SO, ZA, GS, SS, ES, LK, SD,
            SR, SJ, SE, CH, SY, TW, TJ, TZ, TH, TL, TG, TK, TO, TT, TN, TR, TM, TC, TV, UG, UA, AE, GB, US, UM, UY, UZ,
            VU, VE, VN, VG, VI, WF, EH, YE, ZM, ZW);
}  // namespace Helper

struct ABCohort {
    static void Describe(engine::Fields<ABCohort>& fields);

    std::string cohortName;
    bool isActiveOnIOS = false;
    bool isActiveOnAndroid = false;
    bool isRequired = false;  ///< It is the default cohort.
};

/// Who takes part in the test on one kind of phone.
struct PlatformSettings {
    static void Describe(engine::Fields<PlatformSettings>& fields);

    float userPercentForTest = 0;  ///< From 0 to 1.
    std::vector<Helper::Countries> activeCountryCodes;
};

/// The asset "ABTestSettings".
struct ABTestSettings {
    static void Describe(engine::Fields<ABTestSettings>& fields);

    bool isActive = false;
    std::string testName;
    std::vector<ABCohort> abCohorts;
    PlatformSettings iosSettings;
    PlatformSettings androidSettings;
    /// "No Debug", then the cohorts' names: what a developer may pick to try a cohort out.
    std::vector<std::string> cohortNamesForDebug;
    int selectedDebugCohortIndex = 0;  ///< 0 is "No Debug".

    /// Empty when the index is outside the list.
    std::string SelectedDebugCohort() const;
};

}  // namespace Vornic::MarketingSDK::Core::Utilities
