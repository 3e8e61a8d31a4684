import { drawFromSketch } from '../sketch.js';

// Eight home islands in a ring. The four warlike nations share the rich island in the middle; the four others
// each hold an outpost off a rival's coast.
export default drawFromSketch({
  width: 52,
  height: 54,
  nations: [
    {
      color: '#dd6b62', flag: 1, aims: ['AimWorldDomination', 'AimMilitaryPower'],
      land: [[2.2, '22,47 27,48.5'], [1.1, '27,48 32,46 31.5,42'], [2.2, '26,32 25.5,29.5']],
    },
    {
      color: '#e8bd55', flag: 2, aims: ['AimWorldDomination', 'AimEconomyPower'],
      land: [[2.5, '45.5,32 46,29'], [1.3, '47,28 47,22 43,19.5'], [2.2, '29.5,26 27.5,27']],
    },
    {
      color: '#b08fdc', flag: 4, aims: ['AimWorldDomination', 'AimHighTechState'],
      land: [[1.7, '19.5,9 23,5 28,6 32,4'], [1, '23,6 23.5,11'], [2.2, '25,22 25.5,24.5']],
    },
    {
      color: '#7fc47a', flag: 5, aims: ['AimWorldDomination', 'AimAlliedState'],
      land: [[2.7, '5.5,25 5.5,28'], [1.1, '5,29 4,35 8,35'], [1, '6,23 8,19'], [2.2, '21.5,28 23.5,27']],
    },
    {
      color: '#ee9ec0', flag: 7, aims: ['AimWorldPolice', 'AimHighTechState'],
      land: [[3, '42.5,46 43.5,45'], [1.1, '41,48 37,50'], [1, '45,44 48,39'], [1.2, '35,38 37.5,36'], [1, '38,28 38,26']],
    },
    {
      color: '#8fd9bd', flag: 8, aims: ['AimAlliedState', 'AimEconomyPower'],
      land: [[1.8, '39,10 40,5 45,6 46.5,12'], [1.2, '35,17 37,18'], [1, '27,14 29,14.5']],
    },
    {
      color: '#ee9550', flag: 10, aims: ['AimWorldPolice', 'AimMilitaryPower'],
      land: [[2.6, '7,8 10,7'], [1.2, '6,9 3.5,14'], [1, '11,6 15,3.5'], [1.2, '14,17 16.5,15.5'], [1, '13,26 13.5,28']],
    },
    {
      color: '#e6dcc3', flag: 11, aims: ['AimAlliedState', 'AimMilitaryPower'],
      land: [[2, '5,43 8,47 14,48'], [1, '9,46 10.5,42'], [1.2, '14,36 16,38'], [1, '22.5,39.5 25,39']],
    },
  ],
  ranges: [
    '23,48 26.5,48', '46,32 47,28', '23.5,5.5 27,6', '5,24 5,28',
    '41,47 45,45', '41,5 45.5,7', '6.5,9 10,7', '7,46 11,48',
    '25.5,30 25.5,24', '23,27 28,27',
  ],
  deserts: [
    [3.6, '25.5,27'],
    [1.4, '35,38 37.5,36'], [1.4, '35,17 37,18'], [1.4, '14,17 16.5,15.5'], [1.4, '14,36 16,38'],
  ],
});
