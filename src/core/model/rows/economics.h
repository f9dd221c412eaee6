#pragma once
// The rows of the economics sheet, in the order of the catalogue.

namespace solmon::rows::economics {

constexpr int kDetail = 1;                  // Economic analysis detail
constexpr int kCostPerArea = 2;             // Cost per unit area
constexpr int kFixedCost = 3;               // Area independent cost
constexpr int kElectricityPrice = 4;        // Price of electricity
constexpr int kElectricityIncrease = 5;     // Annual % increase in electricity
constexpr int kGasPrice = 6;                // Price of natural gas
constexpr int kGasIncrease = 7;             // Annual % increase in natural gas
constexpr int kOilPrice = 8;                // Price of fuel oil
constexpr int kOilIncrease = 9;             // Annual % increase in fuel oil
constexpr int kOtherPrice = 10;             // Price of other fuel
constexpr int kOtherIncrease = 11;          // Annual % increase in other fuel
constexpr int kPeriod = 12;                 // Period of economic analysis
constexpr int kDownPayment = 13;            // % Down payment
constexpr int kMortgageRate = 14;           // Annual mortgage interest rate
constexpr int kMortgageTerm = 15;           // Term of mortgage
constexpr int kDiscountRate = 16;           // Annual market discount rate
constexpr int kMaintIns = 17;               // % Extra insur. and maint. in year 1
constexpr int kMaintInsIncrease = 18;       // Annual % increase in insur. and maint.
constexpr int kTaxRate = 19;                // Eff Fed.+State income tax rate
constexpr int kPropertyTax = 20;            // True % property tax rate
constexpr int kPropertyTaxIncrease = 21;    // Annual % increase in property tax
constexpr int kResale = 22;                 // % Resale value
constexpr int kCredit1 = 23;                // % Credit rate in tier 1
constexpr int kTier1 = 24;                  // Maximum investment in tier 1
constexpr int kCredit2 = 25;                // % Credit rate in tier 2
constexpr int kTier2 = 26;                  // Maximum investment in tier 2
constexpr int kCommercial = 27;             // Commercial system?
constexpr int kDepreciation = 28;           // Commercial depreciation schedule

}  // namespace solmon::rows::economics
